/*
 * Covers the list from which a user picks a login, and what follows the choice. LoadLoginEntries
 * puts two built-in entries before the rows of USERLIST, and PreselectedLoginEntry finds the one
 * to start on from the PROFIL parameter. CheckLoginPassword compares the typed password and
 * replaces one kept in clear by its hash, in storage and in the entry. LogInEntry then fills the
 * CurrentUser record and, outside a technician intervention, writes the entry's text back to
 * PROFIL. The two steps are separate: checking logs nobody in, and logging in takes no password,
 * so a caller has to check first.
 */
#include "core/users/loginentries.h"
#include "core/users/currentuser.h"
#include "core/users/passwordhash.h"
#include "core/records/recordset/records.h"
#include "platform/db/values/daoconstants.h"
#include "platform/vb/variant/conversions.h"
#include "tests/core/usersfixture.h"
#include "tests/support/dialogscript.h"

namespace {

using kvb::Pref;

// Joins first name and surname in the list text and in DisplayName. It looks like an ordinary
// space, so a comparison typed with a plain one would fail for no visible reason.
const QChar loginentriesTestNbsp(0x00A0);

class LoginEntriesTest : public kvbtest::UsersTest {
protected:
    // Reads the table itself, so a test sees what was really saved and not what an entry holds in
    // memory.
    QString storedPwd(const QString& ref)
    {
        const platform::db::Recordset rs = db.OpenRecordset(QStringLiteral("SELECT PWD FROM USERLIST WHERE REF=?"),
                                                            platform::db::dbOpenSnapshot, {ref});
        return platform::CStr(kvb::GetField(rs, QStringLiteral("PWD")));
    }

    // Loads the list again at each call, so the entry carries the password stored at that moment.
    // The separator is part of the match: without it, a reference that begins another one could
    // pick the wrong user. When nothing matches, the test is marked as failed but goes on with an
    // empty entry.
    kvb::LoginEntry entryOf(const QString& ref)
    {
        for (const kvb::LoginEntry& entry : kvb::LoadLoginEntries()) {
            if (entry.text.startsWith(ref + QStringLiteral(" - ")))
                return entry;
        }
        ADD_FAILURE() << "no entry " << ref.toStdString();
        return {};
    }
};

TEST_F(LoginEntriesTest, ListsTheBuiltInEntriesThenTheUsersByReference)
{
    kvb::WritePref(Pref::MotDePasseAdministrateur, kvb::HashPassword(QStringLiteral("1111")));
    // MC is added before JD, so the order of the list and the order of the numbers differ: JD
    // comes first in the list with number 2, MC after it with number 1.
    addUser(QStringLiteral("MC"), QStringLiteral("mc"), QString(), QStringLiteral("MARTIN"), 5);
    addUser(QStringLiteral("JD"), QStringLiteral("jd"), QStringLiteral(" Jean "), QStringLiteral("DUPONT"), 1);
    const std::vector<kvb::LoginEntry> entries = kvb::LoadLoginEntries();
    // Stops here on a wrong size, because the entries are indexed below.
    ASSERT_EQ(entries.size(), 4u);
    EXPECT_EQ(entries[0].kind, kvb::LoginEntry::Kind::Administrator);
    EXPECT_EQ(entries[0].text, QStringLiteral("Administrateur"));
    EXPECT_TRUE(kvb::IsPasswordHash(entries[0].storedPassword));
    EXPECT_EQ(entries[1].kind, kvb::LoginEntry::Kind::Consultation);
    EXPECT_EQ(entries[1].text, QStringLiteral("Poste de consultation"));
    EXPECT_EQ(entries[1].storedPassword, QString());
    EXPECT_EQ(entries[2].kind, kvb::LoginEntry::Kind::User);
    // The first name is trimmed before it is joined: " Jean " gives Jean, then the non-breaking
    // space, then DUPONT.
    EXPECT_EQ(entries[2].text, QStringLiteral("JD - Jean") + loginentriesTestNbsp + QStringLiteral("DUPONT"));
    EXPECT_EQ(entries[2].num, 2);
    EXPECT_EQ(entries[2].storedPassword, QStringLiteral("jd"));
    // Without a first name the non-breaking space stays in front of the surname.
    EXPECT_EQ(entries[3].text, QStringLiteral("MC - ") + loginentriesTestNbsp + QStringLiteral("MARTIN"));
    EXPECT_EQ(entries[3].num, 1);
}

TEST_F(LoginEntriesTest, EachUserLogsInWithItsOwnReferenceEvenWithADash)
{
    addUser(QStringLiteral("JP-D"), QString(), QStringLiteral("Jean"), QStringLiteral("DURAND"), 1);
    addUser(QStringLiteral("JP-M"), QString(), QStringLiteral("Jean"), QStringLiteral("MOREAU"), 1);
    // Both references begin with JP-. Cutting the entry's text at its first dash would give JP for
    // either, so each login must bring back the full reference.
    for (const QString ref : {QStringLiteral("JP-D"), QStringLiteral("JP-M")}) {
        kvb::LogInEntry(entryOf(ref));
        EXPECT_EQ(kvb::CurrentUserRef(), ref);
    }
}

TEST_F(LoginEntriesTest, ADatabaseWithoutUsersListsTheBuiltInEntries)
{
    db.Execute(QStringLiteral("DROP TABLE USERLIST"));
    // A missing table is not an error: the list shrinks to the administrator and the consultation
    // post, so somebody can still log in.
    EXPECT_EQ(kvb::LoadLoginEntries().size(), 2u);
}

TEST_F(LoginEntriesTest, PreselectsTheEntryLastLoggedIn)
{
    addUser(QStringLiteral("JD"), QString(), QStringLiteral("Jean"), QStringLiteral("DUPONT"), 1);
    const std::vector<kvb::LoginEntry> entries = kvb::LoadLoginEntries();
    EXPECT_EQ(kvb::PreselectedLoginEntry(entries), 0);
    // The parameter holds the whole text of an entry, not its reference. Index 2 is the first
    // user, after the two built-in entries. With no parameter, or with a text that is no longer
    // listed, such as that of a user who has left, the choice falls back to 0, the administrator.
    setProgramParam(QStringLiteral("PROFIL"), entries[2].text);
    EXPECT_EQ(kvb::PreselectedLoginEntry(entries), 2);
    setProgramParam(QStringLiteral("PROFIL"), QStringLiteral("Poste de consultation"));
    EXPECT_EQ(kvb::PreselectedLoginEntry(entries), 1);
    setProgramParam(QStringLiteral("PROFIL"), QStringLiteral("XX - Parti"));
    EXPECT_EQ(kvb::PreselectedLoginEntry(entries), 0);
}

// Databases from the old program keep passwords in clear: the right one still opens, and its
// hash then takes its place.
TEST_F(LoginEntriesTest, APasswordInClearIsHashedAtItsFirstLogin)
{
    addUser(QStringLiteral("JD"), QStringLiteral("Secret1"), QStringLiteral("Jean"), QStringLiteral("DUPONT"), 1);
    // Not const, because a successful check may rewrite storedPassword in the entry.
    kvb::LoginEntry user = entryOf(QStringLiteral("JD"));
    // Upper and lower case count, and a failed check must leave the row as it was: hashing the
    // wrong attempt would lock the user out.
    EXPECT_FALSE(kvb::CheckLoginPassword(user, QStringLiteral("secret1")));
    EXPECT_EQ(storedPwd(QStringLiteral("JD")), QStringLiteral("Secret1"));
    EXPECT_TRUE(kvb::CheckLoginPassword(user, QStringLiteral("Secret1")));
    const QString hash = storedPwd(QStringLiteral("JD"));
    EXPECT_TRUE(kvb::IsPasswordHash(hash));
    // Row and entry change together, so the list already on screen can be used for another check
    // without a reload.
    EXPECT_EQ(user.storedPassword, hash);

    kvb::LoginEntry reloaded = entryOf(QStringLiteral("JD"));
    EXPECT_TRUE(kvb::CheckLoginPassword(reloaded, QStringLiteral("Secret1")));
    EXPECT_FALSE(kvb::CheckLoginPassword(reloaded, QStringLiteral("Secret2")));
    // Once a hash is stored, neither a right nor a wrong password writes it again.
    EXPECT_EQ(storedPwd(QStringLiteral("JD")), hash);
}

TEST_F(LoginEntriesTest, TheBuiltInPasswordsInClearAreHashedToo)
{
    // The two passwords differ, so a check made against the wrong built-in entry shows up at once.
    PutPref(db, Pref::MotDePasseAdministrateur, QStringLiteral("7319"));
    PutPref(db, Pref::MotDePasseConsultation, QStringLiteral("8462"));
    std::vector<kvb::LoginEntry> entries = kvb::LoadLoginEntries();
    EXPECT_FALSE(kvb::CheckLoginPassword(entries[0], QStringLiteral("8462")));
    EXPECT_TRUE(kvb::CheckLoginPassword(entries[0], QStringLiteral("7319")));
    EXPECT_TRUE(kvb::CheckLoginPassword(entries[1], QStringLiteral("8462")));
    EXPECT_TRUE(kvb::IsPasswordHash(kvb::ReadPref(Pref::MotDePasseAdministrateur)));
    EXPECT_TRUE(kvb::IsPasswordHash(kvb::ReadPref(Pref::MotDePasseConsultation)));
    // Loaded again so that the next checks use the hashes kept in the preferences, not the entries
    // updated by the checks above.
    entries = kvb::LoadLoginEntries();
    EXPECT_TRUE(kvb::CheckLoginPassword(entries[0], QStringLiteral("7319")));
    EXPECT_FALSE(kvb::CheckLoginPassword(entries[1], QStringLiteral("7319")));
}

// The old program's PWD is a Text(10): a hash cut to it would lock the user out, so the password
// stays as it is until the field is wide enough.
TEST_F(LoginEntriesTest, APasswordFieldTooNarrowForTheHashKeepsThePassword)
{
    db.Execute(QStringLiteral("DROP TABLE USERLIST"));
    createUserList(QStringLiteral("TEXT(10)"));
    addUser(QStringLiteral("JD"), QStringLiteral("Secret1"), QStringLiteral("Jean"), QStringLiteral("DUPONT"), 1);
    kvb::LoginEntry user = entryOf(QStringLiteral("JD"));
    EXPECT_TRUE(kvb::CheckLoginPassword(user, QStringLiteral("Secret1")));
    // The password was accepted although its hash could not be kept: opening does not depend on
    // the conversion.
    EXPECT_EQ(storedPwd(QStringLiteral("JD")), QStringLiteral("Secret1"));
    EXPECT_TRUE(kvb::CheckLoginPassword(user, QStringLiteral("Secret1")));
}

TEST_F(LoginEntriesTest, AnEmptyPasswordOpensWithAnEmptyField)
{
    addUser(QStringLiteral("JD"), QString(), QStringLiteral("Jean"), QStringLiteral("DUPONT"), 1);
    kvb::LoginEntry user = entryOf(QStringLiteral("JD"));
    EXPECT_TRUE(kvb::CheckLoginPassword(user, QString()));
    EXPECT_FALSE(kvb::CheckLoginPassword(user, QStringLiteral("x")));
    // An empty password is not turned into a hash; the field stays empty after it has opened.
    EXPECT_EQ(storedPwd(QStringLiteral("JD")), QString());
}

TEST_F(LoginEntriesTest, LogsTheBuiltInEntriesIn)
{
    const std::vector<kvb::LoginEntry> entries = kvb::LoadLoginEntries();
    // A number left by another user, which the built-in login must bring back to 0.
    kvb::CurrentUser().NUM = 4;
    kvb::LogInEntry(entries[0]);
    // Copied, because the next LogInEntry overwrites the shared record.
    const kvb::CurrentUserRecord admin = kvb::CurrentUser();
    EXPECT_EQ(admin.REF, QStringLiteral("*A*"));
    EXPECT_EQ(admin.NUM, 0);
    EXPECT_EQ(admin.PROFIL, 99);
    EXPECT_EQ(admin.DisplayName, QStringLiteral("Administrateur"));
    EXPECT_EQ(admin.FirstName, QString());
    EXPECT_EQ(admin.Surname, QStringLiteral("Administrateur"));
    for (int right : {admin.EDIRIB, admin.EDISAISIE, admin.EDIVALID, admin.COMPTA1, admin.COMPTA2, admin.COMPTA3,
                      admin.COMPTA4, admin.COMPTA5, admin.COMPTA6, admin.COMPTA7})
        EXPECT_EQ(right, 1);
    EXPECT_EQ(kvb::ReadProgramParam(QStringLiteral("PROFIL"), QString()), QStringLiteral("Administrateur"));

    kvb::LogInEntry(entries[1]);
    const kvb::CurrentUserRecord consultation = kvb::CurrentUser();
    EXPECT_EQ(consultation.REF, QStringLiteral("*C*"));
    EXPECT_EQ(consultation.PROFIL, 2);
    EXPECT_EQ(consultation.Surname, QStringLiteral("Poste de consultation"));
    // The administrator logged in just before with all ten rights at 1, so the zeros also show
    // that nothing is carried over from one login to the next.
    for (int right : {consultation.EDIRIB, consultation.EDISAISIE, consultation.EDIVALID, consultation.COMPTA1,
                      consultation.COMPTA2, consultation.COMPTA3, consultation.COMPTA4, consultation.COMPTA5,
                      consultation.COMPTA6, consultation.COMPTA7})
        EXPECT_EQ(right, 0);
    EXPECT_EQ(kvb::ReadProgramParam(QStringLiteral("PROFIL"), QString()), QStringLiteral("Poste de consultation"));
}

TEST_F(LoginEntriesTest, LogsAUserInWithTheRightsOfItsRow)
{
    // The ten values are expected back below in the order EDIRIB, EDISAISIE, EDIVALID, COMPTA1 to
    // COMPTA7. As they mostly alternate, swapping two neighbouring columns shows up, except for
    // the last two, which are both 1.
    addUser(QStringLiteral("MC"), QString(), QStringLiteral("Marie"), QStringLiteral("CURIE"), 5,
            {1, 0, 1, 0, 1, 0, 1, 0, 1, 1}, 1234.5);
    addUser(QStringLiteral("OL"), QString(), QString(), QStringLiteral("ANCIEN"), 4);
    kvb::LogInEntry(entryOf(QStringLiteral("MC")));
    const kvb::CurrentUserRecord user = kvb::CurrentUser();
    EXPECT_EQ(user.REF, QStringLiteral("MC"));
    EXPECT_EQ(user.NUM, 1);
    EXPECT_EQ(user.DisplayName, QStringLiteral("Marie") + loginentriesTestNbsp + QStringLiteral("CURIE"));
    EXPECT_EQ(user.FirstName, QStringLiteral("Marie"));
    EXPECT_EQ(user.Surname, QStringLiteral("CURIE"));
    EXPECT_EQ(user.PROFIL, 5);
    const QList<int> rights{user.EDIRIB, user.EDISAISIE, user.EDIVALID, user.COMPTA1, user.COMPTA2,
                            user.COMPTA3, user.COMPTA4, user.COMPTA5, user.COMPTA6, user.COMPTA7};
    EXPECT_EQ(rights, (QList<int>{1, 0, 1, 0, 1, 0, 1, 0, 1, 1}));
    EXPECT_DOUBLE_EQ(user.SEUILDEBIT, 1234.5);

    // Rights left Null by an older database are not granted.
    kvb::LogInEntry(entryOf(QStringLiteral("OL")));
    EXPECT_EQ(kvb::CurrentUser().PROFIL, 4);
    // MC, logged in just before, had COMPTA6 at 1, so this 0 cannot be a leftover.
    EXPECT_EQ(kvb::CurrentUser().COMPTA6, 0);
    EXPECT_EQ(kvb::CurrentUser().FirstName, QString());
    EXPECT_EQ(kvb::CurrentUser().Surname, QStringLiteral("ANCIEN"));
}

TEST_F(LoginEntriesTest, AUserRemovedSinceTheListWasFilledGetsNoRight)
{
    addUser(QStringLiteral("MC"), QString(), QStringLiteral("Marie"), QStringLiteral("CURIE"), 1,
            {1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, 10);
    // Taken before the row is deleted, as a list left open on another workstation would hold it.
    const kvb::LoginEntry removed = entryOf(QStringLiteral("MC"));
    db.Execute(QStringLiteral("DELETE FROM USERLIST"));
    kvb::LogInEntry(removed);
    const kvb::CurrentUserRecord user = kvb::CurrentUser();
    // The reference still comes from the entry, but the rest needs the row. Without it the login
    // falls to profile 2, with number, rights and threshold at 0, although the user had profile 1
    // and every right when the list was filled.
    EXPECT_EQ(user.REF, QStringLiteral("MC"));
    EXPECT_EQ(user.NUM, 0);
    EXPECT_EQ(user.PROFIL, 2);
    EXPECT_EQ(user.COMPTA1, 0);
    EXPECT_EQ(user.EDIVALID, 0);
    EXPECT_EQ(user.SEUILDEBIT, 0);
}

TEST_F(LoginEntriesTest, DuringATechnicianInterventionTheLoginIsNotRemembered)
{
    kvb::CurrentUser().REF = QStringLiteral("MC");
    windows.dcodtech.typedCode = kvb::MakeTechCode();
    windows.dpass.logins = {99};
    // ASSERT, because without an intervention under way the login below would be remembered and
    // the last check would fail for another reason.
    ASSERT_TRUE(kvb::AskTechIntervention(QStringLiteral("***"), 0));
    setProgramParam(QStringLiteral("PROFIL"), QStringLiteral("MC - Marie"));
    // Outside an intervention this login would set PROFIL to Administrateur; here the earlier text
    // must survive, so the workstation still proposes its usual user afterwards.
    kvb::LogInEntry(kvb::LoadLoginEntries()[0]);
    EXPECT_EQ(kvb::ReadProgramParam(QStringLiteral("PROFIL"), QString()), QStringLiteral("MC - Marie"));
}

TEST_F(LoginEntriesTest, TheConsultationPostDrawsAWorkstationNumber)
{
    const std::vector<kvb::LoginEntry> entries = kvb::LoadLoginEntries();
    kvb::LogInEntry(entries[1]);
    // Under the ordinary program name the consultation entry leaves the workstation number at 1;
    // the drawing below happens only once the name is Kvbc.
    EXPECT_EQ(kvb::Workstation().WorkstationNo, 1);
    kvb::SetProgramExeName(QStringLiteral("Kvbc"));
    // Cleared so that a number from 101 to 159 can only come from this login. The number is drawn,
    // so the test checks the range and not one value.
    kvb::Workstation().WorkstationNo = 0;
    kvb::LogInEntry(entries[1]);
    EXPECT_GE(kvb::Workstation().WorkstationNo, 101);
    EXPECT_LE(kvb::Workstation().WorkstationNo, 159);
}

TEST_F(LoginEntriesTest, TheTechnicianResetsTheBuiltInPasswordsWithoutShowingThem)
{
    // Not const: the reset also updates the entries, and the checks below pass on this same list
    // without loading it again.
    std::vector<kvb::LoginEntry> entries = kvb::LoadLoginEntries();
    kvbtest::DialogScript dialogs;
    dialogs.AnswerMsgBox(platform::ui::vbOK, QStringLiteral("ont été initialisés"));
    kvb::ResetBuiltinPasswords(entries);
    ASSERT_EQ(dialogs.Asked().size(), 1);
    // The message must not give away either default password, since the box can be read by whoever
    // is near the screen.
    EXPECT_FALSE(dialogs.Asked()[0].prompt.contains(QStringLiteral("7319")));
    EXPECT_FALSE(dialogs.Asked()[0].prompt.contains(QStringLiteral("8462")));
    EXPECT_EQ(dialogs.Asked()[0].title, QStringLiteral("Initialisation des mots de passe"));
    EXPECT_EQ(dialogs.Asked()[0].style, platform::ui::vbExclamation);
    EXPECT_TRUE(kvb::IsPasswordHash(kvb::ReadPref(Pref::MotDePasseAdministrateur)));
    EXPECT_TRUE(kvb::CheckLoginPassword(entries[0], QStringLiteral("7319")));
    EXPECT_TRUE(kvb::CheckLoginPassword(entries[1], QStringLiteral("8462")));
    // Two successful checks have been made by now and still nobody is logged in.
    EXPECT_EQ(kvb::CurrentUser().REF, QString());

    // An office's own reset passwords, from KVB.INI.
    setProgramParam(QStringLiteral("MDPADMIN"), QStringLiteral("A1b2"));
    // The same script goes on, so the second reset needs an answer of its own.
    dialogs.AnswerMsgBox(platform::ui::vbOK, QStringLiteral("ont été initialisés"));
    kvb::ResetBuiltinPasswords(entries);
    EXPECT_FALSE(kvb::CheckLoginPassword(entries[0], QStringLiteral("7319")));
    // Read from a fresh list, which shows that the office's password was saved and not merely put
    // into the entries.
    EXPECT_TRUE(kvb::CheckLoginPassword(kvb::LoadLoginEntries()[0], QStringLiteral("A1b2")));
}

} // namespace
