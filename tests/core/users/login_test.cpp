/*
 * Drives kvb::AskLogin and kvb::AskPass through to their answer, with the fixture's windows
 * scripted in place of a person. A test queues the profiles the password window will give, or the
 * code typed in the technician window, then reads back what was shown and whether the window was
 * unloaded. AskLogin can do without showing the password window when passwords are switched off,
 * when a login was done in advance, or when the day's code is typed in technician mode. It answers
 * a profile, or -1 when the user gives up.
 */
#include "core/users/login.h"
#include "tests/core/usersfixture.h"

namespace {

using kvb::Pref;

class LoginTest : public kvbtest::UsersTest {
protected:
    void expectAdministratorWithEveryRight() const
    {
        const kvb::CurrentUserRecord& user = kvb::CurrentUser();
        EXPECT_EQ(user.REF, QStringLiteral("*A*"));
        EXPECT_EQ(user.PROFIL, 99);
        EXPECT_EQ(user.NUM, 0);
        // COMPTA3 is missing from this list because these two ways in must give it 3, not 1.
        // Logging in through the administrator's list entry gives 1 there instead.
        for (int right : {user.EDIRIB, user.EDISAISIE, user.EDIVALID, user.COMPTA1, user.COMPTA2, user.COMPTA4,
                          user.COMPTA5, user.COMPTA6, user.COMPTA7})
            EXPECT_EQ(right, 1);
        EXPECT_EQ(user.COMPTA3, 3);
        EXPECT_EQ(user.SEUILDEBIT, 0);
    }
};

TEST_F(LoginTest, WithoutPasswordsEverybodyIsTheAdministrator)
{
    kvb::WritePref(Pref::SansMotsDePasse, QStringLiteral("1"));
    // Values left by an earlier user. Without them, the zero NUM and SEUILDEBIT expected
    // afterwards could simply be the untouched defaults.
    kvb::CurrentUser().NUM = 7;
    kvb::CurrentUser().SEUILDEBIT = 500;
    EXPECT_EQ(kvb::AskLogin(QStringLiteral("Ouverture")), 99);
    expectAdministratorWithEveryRight();
    EXPECT_EQ(windows.dpass.shows, 0);
    EXPECT_FALSE(windows.dcodtech.calls.contains(QStringLiteral("show")));
}

TEST_F(LoginTest, TheConsultationPostAlwaysAsks)
{
    kvb::WritePref(Pref::SansMotsDePasse, QStringLiteral("1"));
    setProgramParam(QStringLiteral("MODE"), QStringLiteral("TECH"));
    // Under this program name neither way round the password window is taken, though both are
    // switched on above: the answer 2 comes from the queued login.
    kvb::SetProgramExeName(QStringLiteral("Kvbc"));
    windows.dpass.logins = {2};
    EXPECT_EQ(kvb::AskLogin(QStringLiteral("Ouverture")), 2);
    EXPECT_EQ(windows.dpass.shows, 1);
    EXPECT_TRUE(windows.dcodtech.calls.isEmpty());
    EXPECT_FALSE(windows.dpassLoaded);
}

TEST_F(LoginTest, ShowsTheCaptionWithItsAmpersands)
{
    windows.dpass.logins = {1};
    EXPECT_EQ(kvb::AskLogin(QStringLiteral("Etude Martin & Dupont &&")), 1);
    // Each ampersand is doubled, because a single one in a label marks a shortcut key and would
    // not be displayed: & becomes && and && becomes &&&&.
    EXPECT_EQ(windows.dpass.prompt, QStringLiteral("Etude Martin && Dupont &&&&"));
    EXPECT_FALSE(windows.dpassLoaded);
}

TEST_F(LoginTest, AnswersTheProfileOrGivingUp)
{
    // Each showing takes the next login from the queue. Profile 0 is not an answer and brings the
    // window up again, so {0, 0, 4} answers 4 after three showings.
    const struct {
        const char* what;
        std::deque<int> logins;
        int answer;
        int shows;
    } cases[] = {
        {"a collaborator", {5}, 5, 1},
        {"the administrator", {99}, 99, 1},
        {"giving up", {-1}, -1, 1},
        {"a login without profile is asked again", {0, 0, 4}, 4, 3},
        {"then given up", {0, -1}, -1, 2},
    };
    for (const auto& c : cases) {
        windows.dpass.logins = c.logins;
        // The counter belongs to the fixture and would otherwise add up over the rows.
        windows.dpass.shows = 0;
        EXPECT_EQ(kvb::AskLogin(QStringLiteral("Ouverture")), c.answer) << c.what;
        EXPECT_EQ(windows.dpass.shows, c.shows) << c.what;
        EXPECT_FALSE(windows.dpassLoaded) << c.what;
    }
}

TEST_F(LoginTest, ALoginDoneInAdvanceAnswersItsProfileWithoutShowing)
{
    windows.dpass.autoLogin = true;
    windows.dpass.autoLoginProfile = 5;
    EXPECT_EQ(kvb::AskLogin(QStringLiteral("Ouverture")), 5);
    EXPECT_EQ(windows.dpass.shows, 0);
}

// A workstation set to technician mode in its own KVB.INI admits the administrator only on the
// day's code; without it, the ordinary login follows.
TEST_F(LoginTest, TechnicianModeAsksTheDaysCode)
{
    setProgramParam(QStringLiteral("MODE"), QStringLiteral("TECH"));
    windows.dcodtech.typedCode = kvb::MakeTechCode();
    EXPECT_EQ(kvb::AskLogin(QStringLiteral("Ouverture")), 99);
    expectAdministratorWithEveryRight();
    EXPECT_EQ(windows.dpass.shows, 0);
    // The whole list is compared, so the compact layout has to be set before the window shows.
    EXPECT_EQ(windows.dcodtech.calls, (QStringList{QStringLiteral("hide compact"), QStringLiteral("show")}));
    EXPECT_EQ(windows.dcodtech.caption, QStringLiteral("Code technicien - 15/03/2024"));
    EXPECT_FALSE(windows.dcodtechLoaded);
    // The day's code typed at login gives the administrator's rights but starts no technician
    // session.
    EXPECT_FALSE(kvb::TechSessionOn());
    EXPECT_FALSE(windows.ftech.started);

    kvb::CurrentUser() = {};
    // The wrong code must differ from the day's code whatever that is, so the second constant
    // takes over if the first happens to be it.
    windows.dcodtech.typedCode = QStringLiteral("$000000") == kvb::MakeTechCode() ? QStringLiteral("$111111")
                                                                                   : QStringLiteral("$000000");
    windows.dpass.logins = {1};
    EXPECT_EQ(kvb::AskLogin(QStringLiteral("Ouverture")), 1);
    EXPECT_EQ(kvb::CurrentUser().REF, QStringLiteral("JD"));
    EXPECT_EQ(windows.dpass.shows, 1);
}

TEST_F(LoginTest, AskPassReportsTheAdministratorAsAnAccountant)
{
    const struct {
        int login;
        int answer;
    } cases[] = {{99, 1}, {1, 1}, {5, 5}, {2, 2}, {-1, -1}};
    // Switching passwords off does not spare AskPass its window, unlike AskLogin: every row still
    // gets its answer from the queued login. Only 99 is changed, to 1; giving up stays -1.
    kvb::WritePref(Pref::SansMotsDePasse, QStringLiteral("1"));
    for (const auto& c : cases) {
        windows.dpass.logins = {c.login};
        EXPECT_EQ(kvb::AskPass(QStringLiteral("Confirmez & validez")), c.answer) << c.login;
        // The prompt reaches the window with its ampersand single, whereas AskLogin doubles it.
        EXPECT_EQ(windows.dpass.prompt, QStringLiteral("Confirmez & validez"));
        EXPECT_FALSE(windows.dpassLoaded);
    }
}

} // namespace
