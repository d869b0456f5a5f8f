// The prints menu on a small office: a bank and fees posted on 1 February 2024, the accounting
// date 15/04/2024, the administrator logged in, the reports' menu commands registered.
#pragma once

#include "core/commands/menucommands.h"
#include "core/records/prefs/prefs.h"
#include "core/users/currentuser.h"
#include "print/layout/reportheaderentryno.h"
#include "reports/ui/reportmenucommands.h"
#include "tests/accounts/accountsdbfixture.h"
#include "tests/print/printjobfixture.h"

namespace kvbtest {

class ReportMenuTest : public AccountsDbTest {
protected:
    void SetUp() override
    {
        AccountsDbTest::SetUp();
        kvbtest::StartPrintEngine(path(QStringLiteral("work")));
        kvb::InstallReportLastEntryNo([](const QString&, platform::db::Database) { return qint32(3); });
        kvb::WritePref(kvb::Pref::DateComptable, "15/04/2024");
        const qint32 bank = addAccount("", "51200000", "BANQUE CDC");
        const qint32 fees = addAccount("", "70610000", "HONORAIRES");
        db.Execute("INSERT INTO ECR (NOECR, DATE, AVANCE, NUMCPT, MT, NUMJRL, LIBELLE) VALUES (1, ?, 0, ?, -250, 1, 'ACTE')",
                   {QDate(2024, 2, 1), bank});
        db.Execute("INSERT INTO ECR (NOECR, DATE, AVANCE, NUMCPT, MT, NUMJRL, LIBELLE) VALUES (1, ?, 0, ?, 250, 1, 'ACTE')",
                   {QDate(2024, 2, 1), fees});
        db.Execute("UPDATE CPT SET DEBIT=250 WHERE NUM=?", {bank});
        db.Execute("UPDATE CPT SET CREDIT=250 WHERE NUM=?", {fees});
        kvb::CurrentUser().PROFIL = 99; // the administrator may print the general accounts
        kvb::reports::RegisterMenuCommands(commands);
    }

    void TearDown() override
    {
        kvb::CurrentUser() = {};
        kvb::InstallReportLastEntryNo(nullptr);
        kvbtest::StopPrintEngine();
        AccountsDbTest::TearDown();
    }

    kvb::MenuCommands commands;
};

} // namespace kvbtest
