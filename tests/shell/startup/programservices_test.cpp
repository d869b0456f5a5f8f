#include "accounts/entrynumbers/lastentryno.h"
#include "accounts/entrynumbers/linestates.h"
#include "core/records/prefs/prefs.h"
#include "core/workstation/posts/workstationservices.h"
#include "print/layout/reportheaderentryno.h"
#include "shell/startup/programservices.h"
#include "shell/ui/mdimain.h"
#include "tests/accounts/accountsdbfixture.h"
#include "tests/support/dialogscript.h"
#include "platform/vb/variant/conversions.h"

#include <gtest/gtest.h>

namespace {

// The services the running program installs, over a real accounting-year database.
class ProgramServices : public kvbtest::AccountsDbTest {
protected:
    void SetUp() override
    {
        AccountsDbTest::SetUp();
        kvb::InstallProgramServices();
        kvb::ClearEntryNumberingRepaired();
    }

    void TearDown() override
    {
        kvb::ClearEntryNumberingRepaired();
        kvb::InstallReportLastEntryNo(nullptr);
        AccountsDbTest::TearDown();
    }

    const QDate day{2024, 3, 15};
};

TEST_F(ProgramServices, AnswerFromTheOpenDatabase)
{
    kvb::WritePref(kvb::Pref::DateComptable, "15/03/2024");
    addLine(41, day);
    addLine(800003, day, kvb::avance::HeldEdi);
    db.Execute("INSERT INTO [USER] (USERNUMBER, USERNAME, INSAISIE) VALUES (2, 'poste2', 0)");
    kvb::WorkstationServices& services = kvb::InstalledWorkstationServices();
    EXPECT_EQ(services.LastEntryNo(false), 41);
    EXPECT_EQ(services.LastEntryNo(true), 800003);
    EXPECT_EQ(services.ReadPref(kvb::Pref::DateComptable), "15/03/2024");

    services.UpdateUserRow(2, "jdupont", 1);
    const std::vector<kvb::UserRow> rows = services.ReadUserRows();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].USERNAME, platform::Variant("jdupont"));
    EXPECT_EQ(platform::CLng(rows[0].INSAISIE), 1) << platform::CStr(rows[0].INSAISIE).toStdString();
}

TEST_F(ProgramServices, ReportHeadersRepairAndTheMainWindowSaysSoOnce)
{
    addLine(41, day);
    addLine(800005, day, kvb::avance::Posted);
    EXPECT_EQ(kvb::ReportLastEntryNo("", {}), 42);
    ASSERT_TRUE(kvb::EntryNumberingRepaired());

    kvb::MDIMain main;
    kvbtest::DialogScript dialogs;
    dialogs.AnswerMsgBox(platform::ui::vbOK, "vient de recalculer le numéro affecté erronément");
    // The file diagnostic follows; this program has no report to print it.
    dialogs.AnswerMsgBox(platform::ui::vbOK, "Le diagnostic des fichiers ne peut pas imprimer son rapport.");
    main.Timer1_Timer();
    EXPECT_FALSE(kvb::EntryNumberingRepaired());
    main.Timer1_Timer();
}

} // namespace
