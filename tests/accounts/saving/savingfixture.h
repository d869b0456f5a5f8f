// A year for the account saves: the accounting date, a logged-in user, the name ranges of the
// automatic numbers, and small readers and card builders.
#pragma once

#include "accounts/saving/cptcardwrite.h"
#include "core/records/prefs/prefs.h"
#include "core/settings/globalsettings.h"
#include "core/users/currentuser.h"
#include "platform/vb/variant/conversions.h"
#include "tests/accounts/accountsdbfixture.h"
#include "tests/support/dialogscript.h"

namespace kvbtest {

class SavingTest : public AccountsDbTest {
protected:
    void SetUp() override
    {
        AccountsDbTest::SetUp();
        kvb::WritePref(kvb::Pref::DateComptable, "15/03/2024");
        kvb::SetCurrentUserRef("ABC");
    }

    void TearDown() override
    {
        kvb::SetCurrentUserRef(QString());
        kvb::ResetGlobalSettings();
        AccountsDbTest::TearDown();
    }

    void addRange(const QString& alpha, int index, int lastNum)
    {
        db.Execute("INSERT INTO CPTNUM (ALPHA, NUMINDEX, LASTNUM) VALUES (?, ?, ?)", {alpha, index, lastNum});
    }

    // The first column of the first row as text, "" when none.
    QString value(const QString& sql, const QList<platform::Variant>& parameters = {})
    {
        platform::db::Recordset rs = db.OpenRecordset(sql, 0, parameters);
        const QString text = rs.Eof() || rs.Value(0).isNull() ? QString() : platform::CStr(rs.Value(0));
        rs.Close();
        return text;
    }
    int count(const QString& sql, const QList<platform::Variant>& parameters = {})
    {
        return value(sql, parameters).toInt();
    }

    // A card of class (or general with "") holding the boxes given by tag, in that order.
    static kvb::CptCardWrite card(const QString& classe, const std::vector<std::pair<QString, QString>>& boxes)
    {
        kvb::CptCardWrite written;
        written.classe = classe;
        int index = 0;
        for (const auto& [tag, text] : boxes)
            written.boxes.push_back({index++, tag, text, false});
        return written;
    }

    DialogScript dialogs;
};

} // namespace kvbtest
