#include "core/edi/interop/interopactivation.h"
#include "core/edi/interop/interopfolders.h"
#include "core/records/prefs/prefs.h"
#include "core/records/recordset/records.h"
#include "core/settings/globalsettings.h"
#include "platform/os/paths/paths.h"
#include "platform/uiservices/msgbox.h"

#include "tests/core/maindbfixture.h"
#include "tests/support/dialogscript.h"

#include <QDir>
#include <QFile>

namespace {

using kvb::Pref;

// An accounting year whose interop share \\SRV\INTEROP (also drive X:) is the tree's "interop".
class InteropActivationTest : public kvbtest::MainDbTest {
protected:
    void SetUp() override
    {
        MainDbTest::SetUp();
        db.Execute("CREATE TABLE VIREMENTS (NUM COUNTER, NOMAO TEXT(255), NOEDI LONG)");
        db.Execute("CREATE TABLE USERHISTO (NUM COUNTER, [USER] TEXT(3), USERDEST TEXT(3), [DATE] DATETIME, "
                   "[TYPE] SHORT, LIB MEMO, INDICE SHORT, NUMQZT LONG)");
        AllowZeroLength(db);
        QDir().mkpath(path(QStringLiteral("interop")));
        platform::SetDriveFolder(QStringLiteral("X"), path(QStringLiteral("interop")));
        platform::SetDriveFolder(QStringLiteral("\\\\SRV\\INTEROP"), path(QStringLiteral("interop")));
        PutPref(db, Pref::DateComptable, QStringLiteral("15/03/2024"));
        PutPref(db, Pref::VersionInteropActes, QStringLiteral("2008"));
        PutPref(db, Pref(333), QStringLiteral("2008"));
        PutPref(db, Pref(317), QStringLiteral("\\\\SRV\\INTEROP"));
        PutPref(db, Pref(318), QStringLiteral("..\\DDV"));
        PutPref(db, Pref(319), QStringLiteral("..\\AOP"));
        PutPref(db, Pref(320), QStringLiteral("..\\ERR"));
        PutPref(db, Pref(339), QStringLiteral("..\\FAC"));
        PutPref(db, Pref(249), QStringLiteral("C:\\EDI\\AO"));
        PutPref(db, Pref(250), QStringLiteral("C:\\EDI\\DEM"));
        kvb::Settings().InteropVersion = QStringLiteral("2008");
    }

    void TearDown() override
    {
        platform::SetDriveFolder(QStringLiteral("X"), QString());
        platform::SetDriveFolder(QStringLiteral("\\\\SRV\\INTEROP"), QString());
        MainDbTest::TearDown();
    }

    void setPref(Pref num, const QString& value)
    {
        db.Execute(QStringLiteral("DELETE FROM PREF WHERE NUM=?"), {static_cast<qint32>(num)});
        PutPref(db, num, value);
    }

    bool inInterop(const QString& relative) const { return QFile::exists(path(QStringLiteral("interop/") + relative)); }

    QStringList journal()
    {
        QStringList rows;
        platform::db::Recordset rs =
            db.OpenRecordset(QStringLiteral("SELECT [TYPE], LIB FROM USERHISTO ORDER BY NUM"), platform::db::dbOpenSnapshot);
        for (; !rs.Eof(); rs.MoveNext())
            rows << platform::CStr(kvb::GetField(rs, QStringLiteral("TYPE"))) + u' '
                        + platform::CStr(kvb::GetField(rs, QStringLiteral("LIB")));
        rs.Close();
        return rows;
    }

    static QString report(const QString& last)
    {
        return QStringLiteral("Résultat du test des droits sur \\\\SRV\\INTEROP\r\n\r\n"
                              "- ..\\DDV\\ : Ecriture : OUI - Lecture : OUI - Suppression : OUI\r\n"
                              "- ..\\AOP\\ : Ecriture : OUI - Lecture : OUI - Suppression : OUI\r\n"
                              "- ..\\ERR\\ : Ecriture : OUI - Lecture : OUI - Suppression : OUI\r\n"
                              "- ..\\SYNC\\ : Ecriture : OUI - Lecture : OUI - Suppression : OUI\r\n")
               + last;
    }

    kvbtest::DialogScript dialogs;
};

TEST_F(InteropActivationTest, FoldersFollowTheVersionInForce)
{
    const struct {
        const char* version;
        QString (*getter)();
        QString expected;
    } cases[] = {
        {"2005", kvb::GetDdvDir, QStringLiteral("C:\\EDI\\DEM\\")},
        {"2005", kvb::GetAopDir, QStringLiteral("C:\\EDI\\AO\\")},
        {"2005", kvb::GetFacDir, QStringLiteral("\\")},
        {"", kvb::GetAopDir, QStringLiteral("C:\\EDI\\AO\\")},
        {"2005", kvb::GetErrDir, QStringLiteral("\\\\SRV\\INTEROP\\ERR\\")},
        {"V4", kvb::GetDdvDir, QStringLiteral("\\\\SRV\\INTEROP\\DDV\\")},
        {"2007", kvb::GetAopDir, QStringLiteral("\\\\SRV\\INTEROP\\AOP\\")},
        {"2008", kvb::GetFacDir, QStringLiteral("\\\\SRV\\INTEROP\\FAC\\")},
    };
    for (const auto& c : cases) {
        setPref(Pref::VersionInteropActes, QLatin1String(c.version));
        EXPECT_EQ(c.getter(), c.expected) << c.version << " " << c.expected.toStdString();
    }
    // The shared folders are made when missing.
    EXPECT_TRUE(inInterop(QStringLiteral("AOP")));
    EXPECT_TRUE(inInterop(QStringLiteral("FAC")));
}

TEST_F(InteropActivationTest, OnlyTheRequestsFolderNeedsTheDeleteRight)
{
    const kvb::FolderRights all{QStringLiteral("OUI"), QStringLiteral("OUI"), QStringLiteral("OUI")};
    const kvb::FolderRights noDelete{QStringLiteral("OUI"), QStringLiteral("OUI"), QStringLiteral("NON")};
    const kvb::FolderRights noWrite{QStringLiteral("NON"), QStringLiteral("NON"), QStringLiteral("NON")};
    const struct {
        kvb::FolderRights rights[5];
        bool sufficient;
    } cases[] = {
        {{all, all, all, all, all}, true},
        {{all, all, noDelete, noDelete, noDelete}, true},
        {{noDelete, all, all, all, all}, false},
        {{all, all, all, all, noWrite}, false},
    };
    for (int i = 0; i < static_cast<int>(std::size(cases)); ++i)
        EXPECT_EQ(kvb::InteropRightsSufficient(cases[i].rights), cases[i].sufficient) << i;
}

TEST_F(InteropActivationTest, RightsReportHasThreeOutcomes)
{
    kvb::Settings().InteropVersion = QStringLiteral("V4");
    const QString fac = QStringLiteral("- ..\\FAC\\ : Ecriture : OUI - Lecture : OUI - Suppression : OUI\r\n\r\n");

    dialogs.AnswerMsgBox(platform::ui::vbOK, QStringLiteral("peut être activée !"));
    EXPECT_TRUE(kvb::TestInteropRights(QStringLiteral("\\\\SRV\\INTEROP"), QStringLiteral("..\\DDV"), QStringLiteral("..\\AOP"),
                                       QStringLiteral("..\\ERR"), QStringLiteral("..\\FAC"), QStringLiteral("2008")));
    EXPECT_EQ(dialogs.Asked().last().prompt,
              report(fac + QStringLiteral("Les droits sont corrects, la version Télé@ctes V4 peut être activée !")));
    EXPECT_EQ(dialogs.Asked().last().style, platform::ui::vbInformation);
    EXPECT_FALSE(inInterop(QStringLiteral("DDV/TESTDROITS.TMP")));

    // A notice the drafting software has not taken yet.
    ASSERT_TRUE(QFile(path(QStringLiteral("interop/AOP/AOP_1.XML"))).open(QIODevice::WriteOnly));
    dialogs.AnswerMsgBox(platform::ui::vbOK, QStringLiteral("MAIS il reste"));
    EXPECT_FALSE(kvb::TestInteropRights(QStringLiteral("\\\\SRV\\INTEROP"), QStringLiteral("..\\DDV"), QStringLiteral("..\\AOP"),
                                        QStringLiteral("..\\ERR"), QStringLiteral("..\\FAC"), QStringLiteral("2008")));
    EXPECT_EQ(dialogs.Asked().last().prompt,
              report(fac + QStringLiteral(
                         "Les droits sont corrects, la version Télé@ctes V4 pourrait être activée, MAIS il reste :\r\n\r\n"
                         "- une (des) demandes de virement(s) au format Télé@ctes 2008 en attente de saisie,\r\n"
                         "- ou un (des) virement(s) Télé@ctes 2008 en attente de validation,\r\n"
                         "- ou un (des) avis d'opéré en attente d'intégration par le logiciel de rédaction d'actes.\r\n\r\n"
                         "La version Télé@ctes V4 ne peut pas être activée tant que cette (ces) opération(s) n'aura "
                         "(n'auront) pas été traitée(s) !")));

    // An e-invoices folder that cannot be made: a file holds its name.
    ASSERT_TRUE(QFile(path(QStringLiteral("interop/FACX"))).open(QIODevice::WriteOnly));
    dialogs.AnswerMsgBox(platform::ui::vbOK, QStringLiteral("Les droits ne sont pas suffisants."));
    EXPECT_FALSE(kvb::TestInteropRights(QStringLiteral("\\\\SRV\\INTEROP"), QStringLiteral("..\\DDV"), QStringLiteral("..\\AOP"),
                                        QStringLiteral("..\\ERR"), QStringLiteral("..\\FACX"), QStringLiteral("2008")));
    EXPECT_EQ(dialogs.Asked().last().prompt,
              report(QStringLiteral("- ..\\FACX\\ : Ecriture : NON - Lecture : NON - Suppression : NON\r\n\r\n"
                                    "Les droits ne sont pas suffisants.\r\n\r\n"
                                    "LA VERSION TÉLÉ@CTES V4 NE PEUT PAS ÊTRE ACTIVÉE, LA VERSION TÉLÉ@CTES 2008 RESTE EN SERVICE !")));
    EXPECT_EQ(dialogs.Asked().last().style, platform::ui::vbCritical);
    EXPECT_EQ(dialogs.Asked().last().title, kvb::Settings().ProgramTitle);
    // The current folder is never changed.
    EXPECT_NE(QDir::currentPath(), path(QStringLiteral("interop/DDV")));
}

TEST_F(InteropActivationTest, PendingWorkIsAFileWaitingOrATransferOfTheDraftingSoftware)
{
    const QString ddv = kvb::GetDdvDir();
    const QString aop = kvb::GetAopDir();
    EXPECT_FALSE(kvb::HasPendingInteropWork(ddv, aop));
    db.Execute("INSERT INTO VIREMENTS (NOMAO, NOEDI) VALUES ('', 5)");
    db.Execute("INSERT INTO VIREMENTS (NOMAO, NOEDI) VALUES ('DEM_1.XML', 0)");
    EXPECT_FALSE(kvb::HasPendingInteropWork(ddv, aop));
    db.Execute("INSERT INTO VIREMENTS (NOMAO, NOEDI) VALUES ('DEM_2.XML', 12)");
    EXPECT_TRUE(kvb::HasPendingInteropWork(ddv, aop));
    db.Execute("DELETE FROM VIREMENTS");
    ASSERT_TRUE(QFile(path(QStringLiteral("interop/DDV/X_DDV.xml"))).open(QIODevice::WriteOnly));
    EXPECT_TRUE(kvb::HasPendingInteropWork(ddv, aop));
}

TEST_F(InteropActivationTest, NothingWaitsOrTheDraftingSideIsNotReady)
{
    kvb::CheckInteropVersion();
    setPref(Pref(333), QStringLiteral("V4"));
    kvb::CheckInteropVersion();
    EXPECT_TRUE(dialogs.Asked().isEmpty());
    EXPECT_EQ(kvb::Settings().InteropVersion, "2008");
    EXPECT_TRUE(journal().isEmpty());
}

TEST_F(InteropActivationTest, TheDraftingSideMarkerActivatesTheWaitingVersion)
{
    setPref(Pref(333), QStringLiteral("V4"));
    QDir().mkpath(path(QStringLiteral("interop/SYNC")));
    ASSERT_TRUE(QFile(path(QStringLiteral("interop/SYNC/redaV4ok.txt"))).open(QIODevice::WriteOnly));
    dialogs.AnswerMsgBox(platform::ui::vbOK, QStringLiteral("Votre logiciel de traitement d'actes a été mis à jour Télé@ctes V4."))
        .AnswerMsgBox(platform::ui::vbOK, QStringLiteral("peut être activée !"))
        .AnswerMsgBox(platform::ui::vbOK, QStringLiteral("La version Télé@ctes V4 est désormais activée dans WEX Talvo !"));
    kvb::CheckInteropVersion();
    EXPECT_TRUE(dialogs.Asked().first().prompt.endsWith(
        QStringLiteral("sera activée, sinon la version Télé@ctes 2008 restera provisoirement à fonction.")));
    EXPECT_EQ(dialogs.Asked().last().title, "T@V4/Télé@ctes V4");
    EXPECT_EQ(kvb::ReadPref(Pref::VersionInteropActes), "V4");
    EXPECT_EQ(kvb::Settings().InteropVersion, "V4");
    EXPECT_TRUE(inInterop(QStringLiteral("SYNC/cptV4ok.txt")));
    EXPECT_EQ(journal(), QStringList {"13 Activation interop Télé@ctes V4"});
}

TEST_F(InteropActivationTest, PendingWorkKeepsTheOldVersion)
{
    setPref(Pref(333), QStringLiteral("V4"));
    QDir().mkpath(path(QStringLiteral("interop/SYNC")));
    ASSERT_TRUE(QFile(path(QStringLiteral("interop/SYNC/redaV4ok.txt"))).open(QIODevice::WriteOnly));
    db.Execute("INSERT INTO VIREMENTS (NOMAO, NOEDI) VALUES ('DEM_2.XML', 12)");
    dialogs.AnswerMsgBox(platform::ui::vbOK, QStringLiteral("Votre logiciel"))
        .AnswerMsgBox(platform::ui::vbOK, QStringLiteral("MAIS il reste"));
    kvb::CheckInteropVersion();
    EXPECT_EQ(kvb::ReadPref(Pref::VersionInteropActes), "2008");
    EXPECT_EQ(kvb::Settings().InteropVersion, "2008");
    EXPECT_FALSE(inInterop(QStringLiteral("SYNC/cptV4ok.txt")));
    EXPECT_TRUE(journal().isEmpty());
}

TEST_F(InteropActivationTest, ADriveShareTakesTheMarkerAtItsRoot)
{
    setPref(Pref(317), QStringLiteral("Y:\\"));
    QDir().mkpath(path(QStringLiteral("drivey/SYNC")));
    platform::SetDriveFolder(QStringLiteral("Y"), path(QStringLiteral("drivey")));
    kvb::ActivateInterop2007();
    platform::SetDriveFolder(QStringLiteral("Y"), QString());
    EXPECT_TRUE(QFile::exists(path(QStringLiteral("drivey/SYNC/cptok.txt"))));
    EXPECT_EQ(kvb::ReadPref(Pref::VersionInteropActes), "2007");
    EXPECT_EQ(journal(), QStringList {"13 Activation interop Télé@ctes 2007"});
}

} // namespace
