// An accounting-year database at version 378 for the letter merges: the office's parameters, the
// book currency in euros, workstation 3, and small writers of accounts, lines and third parties.
#pragma once

#include "core/records/year/maindb.h"
#include "core/records/prefs/prefnames.h"
#include "core/settings/globalsettings.h"
#include "core/workstation/posts/workstation.h"
#include "tests/schema/schemadbfixture.h"

namespace kvbtest {

class LettersDbTest : public SchemaDbTest {
protected:
    void SetUp() override
    {
        SchemaDbTest::SetUp();
        setPref(kvb::Pref::IntituleEtude, QStringLiteral("SCP MARTIN"));
        setPref(kvb::Pref::DateComptable, QStringLiteral("15/03/2026"));
        kvb::Settings().BookCurrency = QStringLiteral("EUR");
        kvb::Settings().OtherCurrency = QStringLiteral("FRF");
        kvb::Workstation().WorkstationNo = 3;
    }

    void TearDown() override
    {
        kvb::Workstation().WorkstationNo = 0;
        SchemaDbTest::TearDown();
    }

    void setPref(kvb::Pref num, const QString& value)
    {
        db.Execute("DELETE FROM PREF WHERE NUM=?", {static_cast<qint32>(num)});
        db.Execute("INSERT INTO PREF (NUM, PREF) VALUES (?, ?)", {static_cast<qint32>(num), value});
        kvb::InstallMainDb(db);
    }

    int lastNum(const QString& table)
    {
        platform::db::Recordset rs = db.OpenRecordset("SELECT MAX(NUM) AS LAST FROM " + table);
        const int num = int(rs.Value("LAST").number());
        rs.Close();
        return num;
    }

    int addAccount(const QString& name, double debit, double credit, const QString& ref = QString())
    {
        db.Execute("INSERT INTO CPT (CLASSE, NCPT, LIB, JFC_NOM, JFC_ADRESSE, JFC_CODPOST, JFC_VILLE, TITRE, REF, AFF, "
                   "DEBIT, CREDIT) VALUES ('4110', '00000001', ?, ?, '3 rue Haute', '69003', 'LYON', '', ?, 'VENTE X', ?, ?)",
                   {name, name, ref, debit, credit});
        return lastNum(QStringLiteral("CPT"));
    }

    void addLine(int account, int noecr, const QDate& date, const QString& piece, const QString& label, double mt,
                 int dev = 0)
    {
        db.Execute("INSERT INTO ECR (NOECR, DATE, AVANCE, NUMCPT, NUMJRL, PIECE, LIBELLE, MT, DEV) "
                   "VALUES (?, ?, 0, ?, 10, ?, ?, ?, ?)",
                   {noecr, date, account, piece, label, mt, dev});
    }

    int addThirdParty(const QString& ref, bool feesVentilation)
    {
        db.Execute("INSERT INTO TIERS (REF, ADR1, CP, LOC, D2, IVENTIL) VALUES (?, ?, '75001', 'PARIS', 1, ?)",
                   {ref, QStringLiteral("CABINET ") + ref, feesVentilation ? 1 : 0});
        return lastNum(QStringLiteral("TIERS"));
    }
};

} // namespace kvbtest
