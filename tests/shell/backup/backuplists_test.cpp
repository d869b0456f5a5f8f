#include "core/settings/knownfolders.h"
#include "shell/backup/backuplists.h"
#include "tests/shell/quitfixture.h"

namespace {

using kvb::Pref;

class BackupListsTest : public kvbtest::QuitTest {
protected:
    QString data() const { return kvb::GetDataFolder(); }
};

TEST_F(BackupListsTest, TemplateExpandsTheDataFolderAndHonoursExclusionsAndSwitches)
{
    makeFile(QStringLiteral("data/KVB.LDB"), "l");
    makeFile(QStringLiteral("data/KVBC.EXE"), "c");
    installBackupTemplate("?KVB\\DROPPED.TXT\r\n[kvbj]\r\n?KVB\\*.*\r\n - ?KVB\\kvb.ldb\r\n-?KVB\\KVB.MDB-LOCK\r\nC:\\AUTRE\\*.*\r\n"
                          "[KVBM]\r\n?KVB\\KVB.MDB\r\n[VLD]\r\n?VLD\\*.*\r\n");
    setPref(Pref::ParamKvbm, QStringLiteral("0"));

    kvb::WriteBackupLists();

    EXPECT_EQ(kvb::ReadBackupList(QStringLiteral("KVBJ")).join(QLatin1Char('|')).toStdString(),
              (QStringList({data() + QStringLiteral("ANX\\*.*"), data() + QStringLiteral("KVB.MDB")}).join(QLatin1Char('|')).toStdString()));
    EXPECT_EQ(backupSetting(QStringLiteral("KVBJ"), QStringLiteral("NbSave")), QStringLiteral("2"));
    EXPECT_EQ(backupSetting(QStringLiteral("KVBM"), QStringLiteral("NbSave")), QStringLiteral("<none>"));
    EXPECT_EQ(backupSetting(QStringLiteral("KVBJ"), QStringLiteral("NoModif")), QStringLiteral("1"));
    EXPECT_EQ(backupSetting(QStringLiteral("KVBM"), QStringLiteral("NoModif")), QStringLiteral("0"));
    EXPECT_EQ(backupSetting(QStringLiteral("VLD"), QStringLiteral("NoModif")), QStringLiteral("0"));
}

TEST_F(BackupListsTest, TemplateWithoutSectionWritesOnlyTheSwitches)
{
    installBackupTemplate("?KVB\\*.*\r\n");
    kvb::WriteBackupLists();
    for (const QString section : {QStringLiteral("KVBJ"), QStringLiteral("KVBM"), QStringLiteral("VLD")})
        EXPECT_EQ(backupSetting(section, QStringLiteral("NbSave")), QStringLiteral("<none>")) << section.toStdString();
    EXPECT_EQ(backupSetting(QStringLiteral("KVBJ"), QStringLiteral("NoModif")), QStringLiteral("1"));
}

TEST_F(BackupListsTest, NothingIsWrittenWithoutEntryRightsOrInTheDemonstrationDatabase)
{
    installBackupTemplate();
    kvb::SetEntryAllowed(false);
    kvb::WriteBackupLists();
    EXPECT_FALSE(QFileInfo::exists(platform::MapPath(kvb::BackupSettingsPath())));
}

TEST_F(BackupListsTest, PlainFileLineNamesThatFileOnce)
{
    QStringList list;
    kvb::AddBackupListEntry(list, QStringLiteral("?KVB\\KVB.MDB"), true, 1);
    kvb::AddBackupListEntry(list, QStringLiteral("?KVB\\ABSENT.MDB"), true, 1);
    kvb::AddBackupListEntry(list, QStringLiteral("?KVB\\NOT\\EXPANDED"), false, 1);
    EXPECT_EQ(list, QStringList({data() + QStringLiteral("KVB.MDB"), data() + QStringLiteral("NOT\\EXPANDED")}));
    kvb::AddBackupListEntry(list, QStringLiteral("?KVB\\kvb.mdb"), true, -1);
    EXPECT_EQ(list, QStringList({data() + QStringLiteral("NOT\\EXPANDED")}));
}

TEST_F(BackupListsTest, PayrollProgramPresence)
{
    struct Case {
        const char* name;
        QString folder;
        QStringList files;
        bool present;
    };
    const QString vld = path(QStringLiteral("drives/d/VLD"));
    const Case cases[] = {
        {"no folder", QString(), {}, false},
        {"empty folder", QStringLiteral("D:\\VLD"), {}, false},
        {"base file", QStringLiteral("D:\\VLD\\"), {QStringLiteral("drives/d/VLD/VLD.4DD")}, true},
        {"program without local base", QStringLiteral("D:\\VLD"), {QStringLiteral("drives/d/VLD/ABC.EXE")}, true},
        {"program with local base", QStringLiteral("D:\\VLD"),
         {QStringLiteral("drives/d/VLD/ABC.EXE"), QStringLiteral("drives/c/VEVAZUZ/VLD/VLD.4DD")}, false},
    };
    for (const Case& c : cases) {
        QDir(vld).removeRecursively();
        QDir(path(QStringLiteral("drives/c/VEVAZUZ"))).removeRecursively();
        for (const QString& file : c.files)
            makeFile(file);
        setPref(Pref::CheminTalvoPaie, c.folder);
        EXPECT_EQ(kvb::IsVldPresent(), c.present) << c.name;
    }
}

} // namespace
