// The building window on a year with the rent classes' account windows: buildings 00001 (RUE DES
// LILAS, LYON, lots 00001 and 00002) and 00002 (AVENUE FOCH, PARIS), the "Loyers" entries
// registered beside the account entries.
#pragma once

#include "core/records/recordset/records.h"
#include "platform/ui/windows/forms.h"
#include "platform/vb/variant/conversions.h"
#include "rents/ui/building/fimm.h"
#include "rents/ui/common/rentmenucommands.h"
#include "tests/accounts/ui/account/accountwindowsfixture.h"

namespace kvbtest {

class FImmTest : public EachClassWindowsTest {
protected:
    void addEachClassExtras() override
    {
        lilas = building("00001", "RUE DES LILAS", "LYON");
        foch = building("00002", "AVENUE FOCH", "PARIS");
        lot(lilas, "00001");
        lot(lilas, "00002");
        kvb::rents::RegisterMenuCommands(commands, {});
    }

    void TearDown() override
    {
        if (kvb::FImm* window = platform::ui::FindForm<kvb::FImm>())
            window->Unload();
        EachClassWindowsTest::TearDown();
    }

    qint32 last(const QString& table)
    {
        platform::db::Recordset rs = db.OpenRecordset("SELECT MAX(NUM) AS LAST FROM " + table);
        const qint32 num = qint32(rs.Value("LAST").number());
        rs.Close();
        return num;
    }

    qint32 building(const QString& no, const QString& adr, const QString& loc)
    {
        db.Execute("INSERT INTO IMMEUBLE (NOIMM, ADR, NO, CP, LOC) VALUES (?, ?, '1', '69000', ?)", {no, adr, loc});
        return last("IMMEUBLE");
    }

    qint32 lot(qint32 building, const QString& no)
    {
        db.Execute("INSERT INTO LOT (NOLOT, NUMIMM, NUMPROP) VALUES (?, ?, ?)", {no, building, owner});
        return last("LOT");
    }

    // The window as the rent menu opens it.
    kvb::FImm& open()
    {
        commands.Run("MenuLoyer", int(kvb::rents::MenuLoyerItem::Immeubles));
        kvb::FImm* window = platform::ui::FindForm<kvb::FImm>();
        if (window == nullptr)
            throw std::runtime_error("FImm not opened");
        return *window;
    }

    QString field(qint32 num, const QString& name)
    {
        platform::db::Recordset rs = db.OpenRecordset("SELECT " + name + " FROM IMMEUBLE WHERE NUM=?", 0, {num});
        const QString text = rs.Eof() ? QStringLiteral("<none>") : platform::CStr(kvb::GetField(rs, name));
        rs.Close();
        return text;
    }

    int lotsOf(qint32 building) { return count("SELECT NUM FROM LOT WHERE NUMIMM=?", {building}); }

    qint32 lilas = 0, foch = 0;
};

} // namespace kvbtest
