/*
 * Follows a request for a technician intervention from the code dialog to the technician log, with
 * the fixture's windows in place of the real ones. A request first needs a valid code and the
 * administrator as current user; then, unless it asks for the code alone, the reason, mode and
 * start time go to the log and the session is marked as on. The tests script the dialogs
 * beforehand, then read back what the windows recorded and what became of the current user.
 */
#include "core/users/techintervention.h"
#include "platform/vb/variant/conversions.h"
#include "platform/vb/dates/dates.h"
#include "tests/core/usersfixture.h"

namespace {

class TechInterventionTest : public kvbtest::UsersTest {
protected:
    void SetUp() override
    {
        // Must come first: it writes the accounting date from which MakeTechCode below draws its
        // code. The administrator is then logged in, so a test that says nothing else needs no
        // login, and the code is typed without its dollar.
        UsersTest::SetUp();
        kvb::CurrentUser().REF = QStringLiteral("*A*");
        kvb::CurrentUser().PROFIL = 99;
        windows.dcodtech.typedCode = kvb::MakeTechCode().mid(1);
    }
};

TEST_F(TechInterventionTest, StartsAnInterventionWithItsReasonAndMode)
{
    windows.dcodtech.modeIndex = 2;
    const double before = platform::Time().dateSerial();
    EXPECT_TRUE(kvb::AskTechIntervention(QStringLiteral("Correction des anomalies du diagnostic"), 0));
    const double after = platform::Time().dateSerial();
    // A lone "show" means that the reason and mode were left visible, as no hiding call came
    // before it.
    EXPECT_EQ(windows.dcodtech.calls, QStringList{QStringLiteral("show")});
    EXPECT_EQ(windows.dcodtech.caption, QStringLiteral("Code technicien - 15/03/2024"));
    EXPECT_EQ(windows.dcodtech.reason, QStringLiteral("Correction des anomalies du diagnostic"));
    EXPECT_FALSE(windows.dcodtechLoaded);
    ASSERT_TRUE(windows.ftech.started);
    EXPECT_EQ(windows.ftech.reason, QStringLiteral("Correction des anomalies du diagnostic"));
    EXPECT_EQ(windows.ftech.modeIndex, 2);
    // The accounting date with the time of day.
    const double start = platform::CDate(windows.ftech.start).dateSerial();
    EXPECT_EQ(platform::DateOfSerial(start), QDate(2024, 3, 15));
    // A date serial counts days, with the time of day as the fraction: noon adds 0.5. Taking the
    // day away leaves the time, which must lie between the two clock readings, give or take one
    // second (1/86400 of a day).
    EXPECT_GE(start - platform::CDate(platform::Variant(QStringLiteral("15/03/2024"))).dateSerial(), before - 1.0 / 86400);
    EXPECT_LE(start - platform::CDate(platform::Variant(QStringLiteral("15/03/2024"))).dateSerial(), after + 1.0 / 86400);
    EXPECT_TRUE(kvb::TechSessionOn());
    EXPECT_EQ(kvb::UserBeforeTechIntervention(), QStringLiteral("*A*"));
    EXPECT_EQ(windows.dpass.shows, 0);

    // Under way: admitted at once, nothing asked.
    windows.dcodtech.calls.clear();
    EXPECT_TRUE(kvb::AskTechIntervention(QStringLiteral("Autre"), 0));
    EXPECT_TRUE(windows.dcodtech.calls.isEmpty());
}

TEST_F(TechInterventionTest, TheReasonTypedInTheDialogIsRecorded)
{
    // The request carries no reason, so the one typed in the dialog has to reach the log.
    windows.dcodtech.typedReason = QStringLiteral("Mise à jour des échéances");
    EXPECT_TRUE(kvb::AskTechIntervention(QString(), 0));
    EXPECT_EQ(windows.ftech.reason, QStringLiteral("Mise à jour des échéances"));
}

TEST_F(TechInterventionTest, CodeOnlyVariantsRecordNothing)
{
    // Either the reason "***" or mode 1 asks for the code alone. When both are given mode 1
    // decides, and the dialog is made compact.
    const struct {
        QString reason;
        int mode;
        QStringList calls;
    } cases[] = {
        {QStringLiteral("***"), 0, {QStringLiteral("hide"), QStringLiteral("show")}},
        {QString(), 1, {QStringLiteral("hide compact"), QStringLiteral("show")}},
        {QStringLiteral("***"), 1, {QStringLiteral("hide compact"), QStringLiteral("show")}},
    };
    for (const auto& c : cases) {
        // The fake keeps adding to its list, so it is emptied for each case. No session starts in
        // between, which is why the dialog opens again each time.
        windows.dcodtech.calls.clear();
        EXPECT_TRUE(kvb::AskTechIntervention(c.reason, c.mode)) << c.mode;
        EXPECT_EQ(windows.dcodtech.calls, c.calls) << c.mode;
        EXPECT_FALSE(windows.ftech.started);
        EXPECT_FALSE(kvb::TechSessionOn());
    }
}

TEST_F(TechInterventionTest, AWrongCodeOrCancelRefuses)
{
    // The code of the day before is refused although its form is right.
    windows.dcodtech.typedCode = kvb::MakeTechCode(QStringLiteral("14/03/2024"));
    EXPECT_FALSE(kvb::AskTechIntervention(QStringLiteral("Motif"), 0));
    // With a valid code in place, the refusal that follows can come from the cancellation alone.
    windows.dcodtech.typedCode = kvb::MakeTechCode();
    windows.dcodtech.cancelled = true;
    EXPECT_FALSE(kvb::AskTechIntervention(QStringLiteral("Motif"), 0));
    EXPECT_FALSE(windows.dcodtechLoaded);
    EXPECT_FALSE(windows.ftech.started);
    EXPECT_FALSE(kvb::TechSessionOn());
    EXPECT_EQ(kvb::UserBeforeTechIntervention(), QString());
}

TEST_F(TechInterventionTest, AnotherUserMustLogInAsTheAdministrator)
{
    kvb::CurrentUser().REF = QStringLiteral("MC");
    kvb::CurrentUser().PROFIL = 5;
    windows.dpass.logins = {99};
    EXPECT_TRUE(kvb::AskTechIntervention(QStringLiteral("Motif"), 0));
    // The restriction has to be set before the login is shown: the fake picks its user by this
    // flag and would otherwise log in JD.
    EXPECT_TRUE(windows.dpass.administratorOnly);
    EXPECT_EQ(windows.dpass.shows, 1);
    EXPECT_EQ(kvb::CurrentUser().REF, QStringLiteral("*A*"));
    EXPECT_EQ(kvb::CurrentUser().PROFIL, 99);
    // The user is remembered as he was before the login replaced him.
    EXPECT_EQ(kvb::UserBeforeTechIntervention(), QStringLiteral("MC"));
    EXPECT_TRUE(windows.ftech.started);
}

TEST_F(TechInterventionTest, GivingUpTheAdministratorLoginRefuses)
{
    kvb::CurrentUser().REF = QStringLiteral("MC");
    kvb::CurrentUser().PROFIL = 5;
    // -1 plays a login given up. The current user must then stay as he was, and no earlier user
    // may remain noted.
    windows.dpass.logins = {-1};
    EXPECT_FALSE(kvb::AskTechIntervention(QStringLiteral("Motif"), 0));
    EXPECT_EQ(kvb::CurrentUser().REF, QStringLiteral("MC"));
    EXPECT_EQ(kvb::CurrentUser().PROFIL, 5);
    EXPECT_EQ(kvb::UserBeforeTechIntervention(), QString());
    EXPECT_FALSE(windows.dcodtechLoaded);
    EXPECT_FALSE(windows.ftech.started);
    EXPECT_FALSE(kvb::TechSessionOn());
}

// On a technician-mode workstation the code just given is the check: no second code.
TEST_F(TechInterventionTest, InTechnicianModeTheCodeGivenLogsTheAdministratorIn)
{
    setProgramParam(QStringLiteral("MODE"), QStringLiteral("tech"));
    kvb::CurrentUser().REF = QStringLiteral("MC");
    kvb::CurrentUser().PROFIL = 5;
    EXPECT_TRUE(kvb::AskTechIntervention(QStringLiteral("***"), 0));
    EXPECT_EQ(windows.dcodtech.calls, (QStringList{QStringLiteral("hide"), QStringLiteral("show")}));
    // No login is scripted, so the administrator's identity below can come only from the code.
    EXPECT_EQ(windows.dpass.shows, 0);
    EXPECT_EQ(kvb::CurrentUser().REF, QStringLiteral("*A*"));
    EXPECT_EQ(kvb::CurrentUser().PROFIL, 99);
}

} // namespace
