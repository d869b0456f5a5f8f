// The open accounting-year database of MainDbTest with the user table and the activity journal,
// the program running on workstation 1 (the main post), nobody logged in and no technician
// intervention; stand-in users' windows that play what a test scripts. Everything program-wide
// comes back afterwards.
#pragma once

#include "core/users/currentuser.h"
#include "core/records/year/maindb.h"
#include "core/records/prefs/prefs.h"
#include "core/settings/programidentity.h"
#include "core/settings/programini.h"
#include "core/users/techcode.h"
#include "core/users/techintervention.h"
#include "core/users/userwindows.h"
#include "core/workstation/posts/workstation.h"
#include "platform/os/ini/inifile.h"
#include "tests/core/maindbfixture.h"

#include <QStringList>
#include <deque>

namespace kvbtest {

// DPass: each modal show plays the next scripted login, a profile (the user logs in with it) or
// -1 (the user gives up).
class FakeLoginDialog : public kvb::LoginDialog {
public:
    QString prompt;
    bool autoLogin = false;
    int autoLoginProfile = 1;
    // Played from the front, one entry for each show: {-1, 99} is a login given up, then one with
    // profile 99. When the queue is empty a show returns false, just as for -1.
    std::deque<int> logins;
    int shows = 0;
    bool administratorOnly = false;

    void SetPrompt(const QString& text) override { prompt = text; }
    // Sets the profile alone and leaves REF as it was.
    bool AutoLogin() override
    {
        if (autoLogin)
            kvb::CurrentUser().PROFIL = autoLoginProfile;
        return autoLogin;
    }
    bool ShowModal() override
    {
        // Counted before anything is decided, so a login given up counts too.
        ++shows;
        if (logins.empty())
            return false;
        const int profile = logins.front();
        logins.pop_front();
        if (profile == -1)
            return false;
        // The restriction chooses the reference but does not check the profile: a test that
        // expects the administrator has to script 99 itself.
        kvb::CurrentUser().REF = administratorOnly ? QStringLiteral("*A*") : QStringLiteral("JD");
        kvb::CurrentUser().PROFIL = profile;
        return true;
    }
    void KeepAdministratorOnly() override { administratorOnly = true; }
};

// DCodTech: "Ok" with the typed code checks it as the real dialog does; cancelled stands for
// "Annuler".
class FakeTechCodeDialog : public kvb::TechCodeDialog {
public:
    // Records the hiding and showing calls in order. Caption and reason have their own fields, so
    // they do not disturb a comparison of this list.
    QStringList calls;
    QString caption = QStringLiteral("Code technicien");
    QString reason;
    QString typedCode;
    QString typedReason;
    int modeIndex = 0;
    bool cancelled = false;

    void HideReasonAndMode(bool compact) override
    {
        calls << (compact ? QStringLiteral("hide compact") : QStringLiteral("hide"));
    }
    // Adds to the caption already there. As loading resets nothing, a second request in the same
    // test makes it longer still.
    void AppendToCaption(const QString& text) override { caption += text; }
    void SetReason(const QString& text) override { reason = text; }
    bool ShowModal() override
    {
        calls << QStringLiteral("show");
        // Cancelling wins over a valid code. The code goes through the real CheckTechCode, so it
        // depends on the accounting date and key in force at the time of the show.
        return !cancelled && kvb::CheckTechCode(typedCode);
    }
    // A typed reason replaces the one set by the program. An empty one counts as nothing typed, so
    // a reason wiped out by the user cannot be scripted.
    QString Reason() const override { return typedReason.isEmpty() ? reason : typedReason; }
    int ModeIndex() const override { return modeIndex; }
};

// Keeps what the latest intervention was started with. The initial modeIndex of -1 tells a log
// never started from one started with mode 0.
class FakeTechLogWindow : public kvb::TechLogWindow {
public:
    bool started = false;
    QString reason;
    int modeIndex = -1;
    platform::Variant start;

    void StartIntervention(const QString& text, int mode, const platform::Variant& when) override
    {
        started = true;
        reason = text;
        modeIndex = mode;
        start = when;
    }
    int InterventionKind() const override { return 12; }
};

// Holds the windows as members and hands out the same objects at each load. Unloading just clears
// a flag, so what a test scripted before the call and what the window recorded can both be used
// afterwards.
class FakeUserWindows : public kvb::UserWindows {
public:
    FakeLoginDialog dpass;
    FakeTechCodeDialog dcodtech;
    FakeTechLogWindow ftech;
    bool dpassLoaded = false;
    bool dcodtechLoaded = false;

    kvb::LoginDialog& LoadDPass() override
    {
        dpassLoaded = true;
        return dpass;
    }
    void UnloadDPass() override { dpassLoaded = false; }
    kvb::TechCodeDialog& LoadDCodTech() override
    {
        dcodtechLoaded = true;
        return dcodtech;
    }
    void UnloadDCodTech() override { dcodtechLoaded = false; }
    kvb::TechLogWindow& FTech() override { return ftech; }
};

class UsersTest : public MainDbTest {
protected:
    void SetUp() override
    {
        // The base comes first, because the tables and the preference below need its open
        // database.
        MainDbTest::SetUp();
        kvb::Workstation() = {};
        kvb::Workstation().WorkstationNo = 1;
        kvb::Workstation().MainPost = true;
        kvb::CurrentUser() = {};
        kvb::SetTechSessionOn(false);
        kvb::ForgetUserBeforeTechIntervention();
        // The program receives a pointer to a member of this fixture, which TearDown has to take
        // back before the fixture is destroyed.
        kvb::InstallUserWindows(&windows);
        // USER, DATE and TYPE are reserved words in Jet SQL, hence the brackets. NUM is a counter
        // that fills itself.
        db.Execute(QStringLiteral("CREATE TABLE USERHISTO (NUM COUNTER, [USER] TEXT(3), USERDEST TEXT(3), [DATE] DATETIME, "
                                  "[TYPE] SHORT, LIB MEMO, INDICE SHORT, NUMQZT LONG)"));
        createUserList(QStringLiteral("TEXT(255)"));
        // Tests count on this very date, in the technician codes and in the dialog's caption.
        kvb::WritePref(kvb::Pref::DateComptable, QStringLiteral("15/03/2024"));
    }

    void TearDown() override
    {
        // Withdrawn first, so nothing that follows can reach the windows of a finished test; the
        // base is torn down last.
        kvb::InstallUserWindows(nullptr);
        kvb::CurrentUser() = {};
        kvb::SetTechSessionOn(false);
        kvb::ForgetUserBeforeTechIntervention();
        kvb::Workstation() = {};
        MainDbTest::TearDown();
    }

    // The user table with PWD of the given Jet type.
    void createUserList(const QString& passwordType)
    {
        // The type is joined into the text because a column type cannot be passed as a query
        // parameter.
        db.Execute(QStringLiteral("CREATE TABLE USERLIST (NUM COUNTER, REF TEXT(10), PWD ") + passwordType
                   + QStringLiteral(", NOM TEXT(50), PRENOM TEXT(50), PROFIL SHORT, EDIRIB SHORT, EDISAISIE SHORT, "
                                    "EDIVALID SHORT, COMPTA1 SHORT, COMPTA2 SHORT, COMPTA3 SHORT, COMPTA4 SHORT, "
                                    "COMPTA5 SHORT, COMPTA6 SHORT, COMPTA7 SHORT, SEUILDEBIT DOUBLE)"));
        // Comes after the creation, since it acts on existing columns. Users are added with an
        // empty password or first name, which a Jet text column may otherwise refuse.
        AllowZeroLength(db);
    }

    // A user with its rights given in order EDIRIB, EDISAISIE, EDIVALID, COMPTA1 to COMPTA7.
    void addUser(const QString& ref, const QString& pwd, const QString& prenom, const QString& nom, int profil,
                 const QList<int>& rights = {}, double seuil = 0)
    {
        // The order follows the column list below, with NOM before PRENOM, whereas the arguments
        // take the first name first.
        QList<platform::Variant> values{ref, pwd, nom, prenom, profil};
        // A right that is not given becomes Null, not 0: {1, 0} sets EDIRIB to 1 and EDISAISIE to
        // 0 and leaves the other eight Null.
        for (int i = 0; i < 10; ++i)
            values << (i < rights.size() ? platform::Variant(rights[i]) : platform::Variant::Null());
        values << seuil;
        // Five values, ten rights and the threshold make the sixteen parameters. As they are not
        // joined into the text, a name such as O'BRIEN needs no doubling of its apostrophe.
        db.Execute(QStringLiteral("INSERT INTO USERLIST (REF, PWD, NOM, PRENOM, PROFIL, EDIRIB, EDISAISIE, EDIVALID, "
                                  "COMPTA1, COMPTA2, COMPTA3, COMPTA4, COMPTA5, COMPTA6, COMPTA7, SEUILDEBIT) "
                                  "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                   values);
    }

    void setProgramParam(const QString& key, const QString& value) const
    {
        // Written to the program's ini file, so a test must call this before the code that reads
        // the setting.
        platform::WritePrivateProfileString(QStringLiteral("PARAM"), key, value, kvb::ProgramIniPath());
    }

    // Googletest builds a new fixture object for each test, so the scripts and records start
    // afresh.
    FakeUserWindows windows;
};

} // namespace kvbtest
