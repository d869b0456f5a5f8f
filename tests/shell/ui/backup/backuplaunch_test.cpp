#include "core/workstation/posts/loggedusers.h"
#include "core/records/year/maindb.h"
#include "core/settings/knownfolders.h"
#include "shell/backup/backuplists.h"
#include "shell/ui/backup/backuplaunch.h"
#include "tests/shell/quitfixture.h"
#include "tests/support/dialogscript.h"

namespace {

class BackupLaunchTest : public kvbtest::QuitTest {
protected:
    void SetUp() override
    {
        QuitTest::SetUp();
        installBackupTemplate();
        installCompanionFiles();
        kvb::WriteBackupLists();
    }
};

TEST_F(BackupLaunchTest, OtherWorkstationsAskedFirstAndLetBackAfterwards)
{
    kvbtest::DialogScript dialogs;
    dialogs.AnswerMsgBox(platform::ui::vbOK, QStringLiteral("La sauvegarde journalière est terminée."));
    EXPECT_TRUE(kvb::LaunchSauvegarde(QStringLiteral("KVBJ"), true));
    EXPECT_GE(clock.pauses, 30);
    EXPECT_FALSE(kvb::MainDbOpen());
    EXPECT_EQ(filesIn(QStringLiteral("drives/c/TALVO-SAV/KVBJ")).size(), 1);
    // The backup is over: the signal is withdrawn so that the others may reopen.
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("data/FINKVBC"))));
    EXPECT_EQ(programParam(QStringLiteral("FINKVBC")), QStringLiteral("0"));
}

TEST_F(BackupLaunchTest, WorkstationThatStaysStopsTheBackupAndTheSignalIsWithdrawn)
{
    clock.onPause = [](int pass) {
        if (pass == 2)
            kvb::UpdateLoggedUsers(true);
    };
    kvbtest::DialogScript dialogs;
    dialogs.AnswerMsgBox(platform::ui::vbNo, QStringLiteral("Voulez-vous attendre 30 secondes supplémentaires ?"))
        .AnswerMsgBox(platform::ui::vbOK, QStringLiteral("n'ont pas quitté le programme"));
    EXPECT_FALSE(kvb::LaunchSauvegarde(QStringLiteral("KVBJ"), true));
    EXPECT_TRUE(kvb::MainDbOpen());
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("drives/c/TALVO-SAV/KVBJ"))));
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("data/FINKVBC"))));
    EXPECT_EQ(programParam(QStringLiteral("FINKVBC")), QStringLiteral("0"));
}

TEST_F(BackupLaunchTest, BackupIsRecordedInTheHistory)
{
    makeFile(QStringLiteral("drives/c/VEVAZUZ/QZT/HISTO.KVB"), "7\t01/01/2026\t10:00:00\tKVBJ\tC:\\TALVO-SAV\\KVBJ\\A.ZIP\r\n");
    kvbtest::DialogScript dialogs;
    dialogs.AnswerMsgBox(platform::ui::vbOK, QStringLiteral("La sauvegarde mensuelle est terminée."));
    EXPECT_TRUE(kvb::LaunchSauvegarde(QStringLiteral("KVBM"), false));
    const QStringList lines = QString::fromLatin1(fileBytes(QStringLiteral("drives/c/VEVAZUZ/QZT/HISTO.KVB"))).split(QStringLiteral("\r\n"));
    ASSERT_EQ(lines.size(), 3); // the last line end leaves an empty text
    const QStringList fields = lines.at(1).split(QLatin1Char('\t'));
    ASSERT_EQ(fields.size(), 5);
    EXPECT_EQ(fields.at(0), QStringLiteral("8"));
    EXPECT_TRUE(platform::IsDate(fields.at(1) + QLatin1Char(' ') + fields.at(2)));
    EXPECT_EQ(fields.at(3), QStringLiteral("KVBM"));
    EXPECT_TRUE(fields.at(4).startsWith(QStringLiteral("C:\\TALVO-SAV\\KVBM\\")));
    EXPECT_EQ(QStringList({fields.at(4).section(QLatin1Char('\\'), -1)}), filesIn(QStringLiteral("drives/c/TALVO-SAV/KVBM")));
}

TEST_F(BackupLaunchTest, WithoutListTheWholeDataFolderIsBackedUp)
{
    const QStringList files = kvb::BackupFiles(QStringLiteral("AUTRE"));
    EXPECT_TRUE(files.contains(kvb::GetDataFolder() + QStringLiteral("KVB.MDB"))) << files.join(' ').toStdString();
    EXPECT_TRUE(files.contains(kvb::GetDataFolder() + QStringLiteral("ANX\\*.*")));
    // The consultation program is never part of a backup.
    EXPECT_FALSE(files.contains(kvb::GetDataFolder() + QStringLiteral("KVBC.EXE")));
    EXPECT_EQ(kvb::BackupFiles(QStringLiteral("KVBJ")), kvb::ReadBackupList(QStringLiteral("KVBJ")));
}

} // namespace
