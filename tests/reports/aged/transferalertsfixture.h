// Client accounts in credit at the accounting date 31/05/2024 (T20 20/03, T8 08/03, T1 01/03) in
// the classes 4111 and 4112, besides a 4119 account and a debit account never listed, for the
// lists of the clients to transfer to the deposit office.
#pragma once

#include "accounts/records/classtable.h"
#include "core/records/prefs/prefs.h"
#include "core/workstation/posts/workstation.h"
#include "print/layout/reportheaderentryno.h"
#include "tests/accounts/accountsdbfixture.h"
#include "tests/print/printjobfixture.h"

namespace kvbtest {

class TransferAlertsTest : public AccountsDbTest {
protected:
    void SetUp() override
    {
        AccountsDbTest::SetUp();
        StartPrintEngine(path(QStringLiteral("work")));
        kvb::InstallReportLastEntryNo([](const QString&, platform::db::Database) { return qint32(9); });
        kvb::WritePref(kvb::Pref::DateComptable, "31/05/2024");
        kvb::Workstation().WorkstationNo = 4;
        for (const char* classe : {"4111", "4112", "4119"})
            addAccount("", QStringLiteral("%10000").arg(QLatin1String(classe)), QStringLiteral("CLASSE %1").arg(QLatin1String(classe)), 1);
    }

    void TearDown() override
    {
        kvb::Workstation().WorkstationNo = 0;
        kvb::InstallReportLastEntryNo(nullptr);
        StopPrintEngine();
        AccountsDbTest::TearDown();
    }

    qint32 client(const char* classe, const char* title, const QDate& last, double credit = 100)
    {
        const qint32 num = addAccount(QLatin1String(classe), QStringLiteral("%1").arg(++clients_, 6, 10, QChar(u'0')),
                                      QString::fromLatin1(title));
        db.Execute("INSERT INTO ECR (NOECR, DATE, AVANCE, NUMCPT, MT, NUMJRL, LIBELLE) VALUES (?, ?, 0, ?, ?, 1, 'VERSEMENT')",
                   {clients_, last, num, credit});
        db.Execute("UPDATE CPT SET CREDIT=?, DEBIT=?, DERNMVT=? WHERE NUM=?", {std::max(credit, 0.0), std::max(-credit, 0.0), last, num});
        return num;
    }

    // Levels 3, 2, 2 and 1 in two classes; none for the others.
    void dormantClients()
    {
        client("4111", "DURAND", QDate(2024, 2, 1));
        client("4111", "MARTIN", QDate(2024, 3, 8));
        client("4112", "BERNARD", QDate(2024, 3, 5));
        client("4111", "PETIT", QDate(2024, 3, 20));
        client("4111", "RECENT", QDate(2024, 3, 21));
        client("4111", "DEBITEUR", QDate(2024, 1, 1), -100);
        client("4119", "CONSIGNE", QDate(2024, 1, 1));
        kvb::LoadClassesAux();
    }

    int clients_ = 0;
};

} // namespace kvbtest
