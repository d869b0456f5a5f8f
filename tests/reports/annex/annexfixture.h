// A small office year for the annex computations: two banks, a class heading with two clients,
// the fixed fees and a journal, with lines from January to April 2024 (accounting date 15 April)
// and the account totals they make; formula files are written into the data folder's "Anx".
#pragma once

#include "core/records/prefs/prefs.h"
#include "platform/vb/variant/conversions.h"
#include "tests/accounts/accountsdbfixture.h"

#include <QDir>
#include <QFile>

namespace kvbtest {

class AnnexOfficeTest : public AccountsDbTest {
protected:
    void SetUp() override
    {
        AccountsDbTest::SetUp();
        kvb::WritePref(kvb::Pref::DateComptable, "15/04/2024");
        bank = addAccount("", "51200000", "BANQUE");
        bank2 = addAccount("", "51210000", "BANQUE 2");
        addAccount("", "41100000", "CLIENTS", 1);
        dupont = addAccount("4110", "000001", "DUPONT");
        martin = addAccount("4110", "000002", "MARTIN");
        fees = addAccount("", "70610000", "EMOLUMENTS FIXES");
        journal = addAccount("", "99", "JOURNAL", 2);
        db.Execute("UPDATE CPT SET JL='01' WHERE NUM=?", {journal});
        post(db, 1, "02/01/2024", bank, -1000, "R*Solde réouverture");
        post(db, 1, "02/01/2024", dupont, 300, "R*Solde réouverture");
        post(db, 1, "02/01/2024", martin, -200, "R*Solde réouverture");
        post(db, 2, "10/02/2024", fees, 500);
        post(db, 2, "10/02/2024", bank, -500);
        post(db, 3, "10/03/2024", dupont, -100);
        post(db, 3, "10/03/2024", bank2, 100);
        post(db, 4, "05/04/2024", fees, 200);
        post(db, 4, "05/04/2024", martin, -200);
        // Typed in advance: in no total.
        db.Execute("INSERT INTO ECR (NOECR, DATE, AVANCE, NUMCPT, MT, NUMJRL, LIBELLE) VALUES (5, ?, 1, ?, -999, 1, 'X')",
                   {platform::CDate(QStringLiteral("12/04/2024")), bank});
    }

    // A posted line on the account and the journal's totals.
    void post(platform::db::Database on, int noecr, const char* date, qint32 account, double mt, const char* label = "VIREMENT")
    {
        on.Execute("INSERT INTO ECR (NOECR, DATE, AVANCE, NUMCPT, MT, NUMJRL, LIBELLE, DEV) VALUES (?, ?, 0, ?, ?, 1, ?, 0)",
                   {noecr, platform::CDate(QString::fromLatin1(date)), account, mt, QString::fromUtf8(label)});
        on.Execute(mt < 0 ? "UPDATE CPT SET DEBIT=DEBIT+? WHERE NUM=?" : "UPDATE CPT SET CREDIT=CREDIT+? WHERE NUM=?",
                   {mt < 0 ? -mt : mt, account});
        on.Execute(mt < 0 ? "UPDATE CPT SET CREDIT=CREDIT+? WHERE JL='01' AND TYPE=2" : "UPDATE CPT SET DEBIT=DEBIT+? WHERE JL='01' AND TYPE=2",
                   {mt < 0 ? -mt : mt});
    }

    void writeFormulas(const QString& code, const QString& text)
    {
        QDir().mkpath(path(QStringLiteral("data/Anx")));
        QFile file(path(QStringLiteral("data/Anx/") + code + QStringLiteral(".ANX")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text.toLatin1());
    }

    qint32 bank = 0, bank2 = 0, dupont = 0, martin = 0, fees = 0, journal = 0;
};

} // namespace kvbtest
