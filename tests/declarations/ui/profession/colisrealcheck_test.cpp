// The REAL sending check as the entry opens: nothing where the office owes nothing here; the month
// just closed offered alone in closed-month mode; faulty months reported with the office's codes.
#include "core/records/prefs/prefs.h"
#include "core/settings/officefolders.h"
#include "core/settings/officearea.h"
#include "core/settings/programidentity.h"
#include "core/settings/programini.h"
#include "core/workstation/posts/workstation.h"
#include "declarations/ui/profession/colisrealcheck.h"
#include "declarations/ui/declarationsmenucommands.h"
#include "declarations/ui/profession/fcolisreal.h"
#include "platform/os/ini/inifile.h"
#include "platform/ui/windows/forms.h"
#include "platform/vb/variant/conversions.h"
#include "declarations/real/colisstore.h"
#include "entry/edidispatch/dispatch41430000.h"
#include "print/job/printjobstate.h"
#include "tests/core/fakeedifixture.h"
#include "tests/schema/schemadbfixture.h"
#include "tests/support/dialogscript.h"

#include <QScopeGuard>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace {

using namespace platform::ui;

class ColisRealCheck : public kvbtest::SchemaDbTest {
protected:
    void SetUp() override
    {
        SchemaDbTest::SetUp();
        // The parcels' folders are this tree's.
        kvb::InitOfficeFolders();
        kvb::Workstation().MainPost = true;
        kvb::WritePref(kvb::Pref::DateReouvertureExercice, QStringLiteral("01/01/2013"));
        kvb::WritePref(kvb::Pref::DateComptable, QStringLiteral("01/02/2013"));
        kvb::WritePref(kvb::Pref(17), QStringLiteral("1234"));
        kvb::WritePref(kvb::Pref(370), QStringLiteral("01/01/2013"));
        kvb::WritePref(kvb::Pref(371), QStringLiteral("10/01/2013"));
        kvb::WritePref(kvb::Pref(376), QStringLiteral("1"));
        db.Execute("INSERT INTO CLOJ ([DATE], NOECR) VALUES (?, 1)", {QDate(2013, 1, 31)});
    }

    void TearDown() override
    {
        kvb::Workstation() = {};
        kvb::SetOfficePostcode(QString());
        SchemaDbTest::TearDown();
    }

    // What the user does once the check shows the window: noted, then the window let go.
    void whenShown(std::function<void(kvb::FColisREAL&)> act)
    {
        QTimer::singleShot(50, [this, act] {
            kvb::FColisREAL* window = FindForm<kvb::FColisREAL>();
            ASSERT_NE(window, nullptr);
            caption = window->Caption();
            closedMonth = window->ModeMoisClos();
            month = window->Text2[4].text();
            act(*window);
        });
    }

    // A technician's suspension lets the window close.
    static void suspendAndClose(kvb::FColisREAL& window)
    {
        kvb::WritePref(kvb::Pref(367), QStringLiteral("10/02/2013"));
        window.Unload(UnloadMode::ControlMenu);
    }

    int parcels()
    {
        platform::db::Recordset rs = db.OpenRecordset("SELECT COUNT(*) AS N FROM COLISREAL", 4);
        const int n = platform::CLng(rs.Value(0));
        rs.Close();
        return n;
    }

    QString caption;
    bool closedMonth = false;
    QString month;
};

TEST_F(ColisRealCheck, NothingWhereTheOfficeOwesNothingHere)
{
    const std::function<void()> setups[] = {
        [] { kvb::Workstation().MainPost = false; },
        [] { platform::WritePrivateProfileString("PARAM", "SUSPEND_FICEN", "1", kvb::ProgramIniPath()); },
        [] { platform::WritePrivateProfileString("PARAM", "MODE", "TECH", kvb::ProgramIniPath()); },
        [] { kvb::SetProgramExeName(QStringLiteral("Kvbc")); },
        [] { kvb::SetOfficePostcode(QStringLiteral("98800")); },
        [] { kvb::WritePref(kvb::Pref(376), QStringLiteral("0")); },
        [] { kvb::WritePref(kvb::Pref(104), QStringLiteral("1")); },
    };
    for (const auto& setup : setups) {
        setup();
        kvb::CheckColisRealToSend(false, true);
        EXPECT_EQ(parcels(), 0);
        EXPECT_EQ(FindForm<kvb::FColisREAL>(), nullptr);
        kvb::Workstation().MainPost = true;
        platform::WritePrivateProfileString("PARAM", "SUSPEND_FICEN", "0", kvb::ProgramIniPath());
        platform::WritePrivateProfileString("PARAM", "MODE", "", kvb::ProgramIniPath());
        kvb::SetProgramExeName(QStringLiteral("Kvb"));
        kvb::SetOfficePostcode(QString());
        kvb::WritePref(kvb::Pref(376), QStringLiteral("1"));
        kvb::WritePref(kvb::Pref(104), QStringLiteral("0"));
    }
}

TEST_F(ColisRealCheck, TheMonthJustClosedIsOfferedAloneAndWaitedFor)
{
    whenShown([](kvb::FColisREAL& window) {
        kvbtest::DialogScript dialogs;
        dialogs.AnswerMsgBox(vbOK, QStringLiteral("L'envoi dématérialisé mensuel des données est obligatoire !"));
        EXPECT_FALSE(window.Unload(UnloadMode::ControlMenu)) << "due: refused";
        suspendAndClose(window);
    });
    kvb::CheckColisRealToSend(false, true);
    EXPECT_EQ(caption, "Envoi dématérialisé mensuel");
    EXPECT_TRUE(closedMonth);
    EXPECT_EQ(month, "31/01/2013");
    EXPECT_EQ(FindForm<kvb::FColisREAL>(), nullptr);
}

// The new accounting date of the rents, the farm leases and the reopening reaches the check
// through the dispatch of the 41430000 transfers, as the entry's does.
TEST_F(ColisRealCheck, TheDispatchAfterANewDateOffersTheMonthJustClosed)
{
    kvb::MenuCommands commands;
    kvb::declarations::RegisterMenuCommands(commands, [] { return nullptr; });
    const auto uninstall = qScopeGuard([] { kvb::InstallDispatchColisCheck(nullptr); });
    whenShown([](kvb::FColisREAL& window) { suspendAndClose(window); });
    kvb::DispatchVrt41430000(QStringLiteral("01/02/2013"), false);
    EXPECT_EQ(caption, "Envoi dématérialisé mensuel");
    EXPECT_TRUE(closedMonth);
    EXPECT_EQ(month, "31/01/2013");
}

TEST_F(ColisRealCheck, AMonthWithoutClosingIsNotShown)
{
    db.Execute("DELETE FROM CLOJ");
    kvb::CheckColisRealToSend(false, true);
    EXPECT_EQ(parcels(), 1) << "the calendar ran";
    EXPECT_EQ(FindForm<kvb::FColisREAL>(), nullptr);
}

TEST_F(ColisRealCheck, FaultyMonthsAreReportedAsTheEntryOpens)
{
    kvb::CheckColisRealToSend(true, false);
    EXPECT_EQ(FindForm<kvb::FColisREAL>(), nullptr) << "nothing faulty: nothing shown";
    db.Execute("UPDATE COLISREAL SET BAD=1, BAD_TXT='champ code-csn pas sur 6 positions'");
    kvbtest::DialogScript dialogs;
    dialogs.AnswerMsgBox(vbOK, QStringLiteral("n'a pas été formaté sur 6 positions (\"1234\" a été transmis au lieu de \"001234\").\r\n\r\n"
                                              "Pour chaque ligne figurant en rouge"));
    whenShown([](kvb::FColisREAL& window) { suspendAndClose(window); });
    kvb::CheckColisRealToSend(true, false);
    EXPECT_EQ(caption, "Envois dématérialisés mensuels");
    EXPECT_FALSE(closedMonth);
    ASSERT_EQ(dialogs.Asked().size(), 1);
    EXPECT_EQ(dialogs.Asked().at(0).title, "Envois dématérialisés mensuels à réenvoyer");
}

TEST_F(ColisRealCheck, EarlierMonthsAreAllSentInReminderModeWithOneMessage)
{
    kvbtest::InstallFakeEdi(path(QString()));
    kvb::PrintJobEngine().JobPath = path(QStringLiteral("work/prJob.tmp"));
    QDir().mkpath(path(QStringLiteral("work")));
    kvb::WritePref(kvb::Pref::DateComptable, QStringLiteral("15/04/2013"));
    kvb::WritePref(kvb::Pref(371), QStringLiteral("15/04/2013")); // the calendar's first run was in April
    for (const QDate& day : {QDate(2013, 2, 28), QDate(2013, 3, 29)})
        db.Execute("INSERT INTO CLOJ ([DATE], NOECR) VALUES (?, 1)", {day});
    kvb::InitColisCalendar();
    // Each month's documents as an earlier run left them.
    for (const char* month : {"201301", "201302", "201303"}) {
        const QString folder = QStringLiteral("data/FICEN/") + QString::fromLatin1(month) + QStringLiteral("/TDB_");
        makeFile(folder + QString::fromLatin1(month) + QStringLiteral(".PRJ"), "job");
        makeFile(folder + QString::fromLatin1(month) + QStringLiteral(".TXT"),
                 "[SYNTHESE]\r\nCOMPTEBILANTOTALACTIF=10\r\nCOMPTEBILANTOTALPASSIF=10\r\n");
    }
    makeFile(QStringLiteral("data/FICEN/201303/ETATSTAT_201303.PRJ"), "job");
    makeFile(QStringLiteral("data/FICEN/201303/ETATSTAT_201303.TXT"), "[ENTETE]\r\nDATEFIN=31/03/2013\r\n");

    kvbtest::DialogScript dialogs;
    dialogs.AnswerMsgBox(vbYes, QStringLiteral("Voulez-vous envoyer les 3 mois antérieurs non envoyés ?"))
        .AnswerMsgBox(vbOK, QStringLiteral("L'envoi des données dématérialisées a été réalisé avec succès !"));
    kvb::CheckColisRealToSend(false, true);
    EXPECT_EQ(dialogs.Asked().at(0).style, vbYesNo + vbQuestion + vbDefaultButton1) << "Yes by default here";
    EXPECT_EQ(dialogs.Asked().at(0).title, "Envoyer tout...");
    EXPECT_EQ(FindForm<kvb::FColisREAL>(), nullptr) << "closed once all was sent";
    platform::db::Recordset rs = db.OpenRecordset("SELECT COUNT(*) FROM COLISREAL WHERE ETATCOLIS=100", 4);
    EXPECT_EQ(platform::CLng(rs.Value(0)), 3);
    rs.Close();
    platform::db::Recordset items = db.OpenRecordset("SELECT COUNT(*) FROM COLISREAL_ITEM WHERE ETATITEM=2", 4);
    EXPECT_EQ(platform::CLng(items.Value(0)), 4) << "three dashboards and March's statistics";
    items.Close();
}

} // namespace
