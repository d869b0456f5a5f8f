#include "tests/schema/upgradechainfixture.h"

#include "core/files/progress/progresswindow.h"
#include "platform/os/files/textfile.h"
#include "schema/upgrade/log/upgradeerrors.h"
#include "schema/upgrade/log/upgradelog.h"
#include "schema/upgrade/log/upgradeprogress.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

using kvbtest::UpgradeChainTest;

TEST_F(UpgradeChainTest, IgnoredErrorIsLoggedWithStepStatementAndError)
{
    const kvb::RunningUpgradeStepScope running(8);
    const QString sql = QStringLiteral("CREATE INDEX LCODE ON FICCSN(LCODE)");

    const int error = kvb::ExecIgnored(kvb::MainDb(), sql);

    EXPECT_NE(error, 0);
    const QStringList lines = platform::ReadTextLines(path(QStringLiteral("data/KVB-MAJ.LOG")));
    ASSERT_EQ(lines.size(), 1);
    const QStringList parts = lines[0].split(QLatin1Char('\t'));
    ASSERT_EQ(parts.size(), 4);
    EXPECT_EQ(parts[1], QStringLiteral("Etape 8"));
    EXPECT_TRUE(parts[2].startsWith(QStringLiteral("Erreur ") + QString::number(error) + QStringLiteral(" : ")));
    EXPECT_GT(parts[2].size(), QStringLiteral("Erreur 3078 : ").size());
    EXPECT_EQ(parts[3], sql);
}

TEST_F(UpgradeChainTest, IgnoredPassageGoesOnAfterAFailure)
{
    const kvb::RunningUpgradeStepScope running(4);
    EXPECT_NE(kvb::ExecIgnored(kvb::MainDb(), QStringLiteral("ALTER TABLE NOPE ADD COLUMN [ORD1] TEXT(60)")), 0);
    EXPECT_EQ(kvb::ExecIgnored(kvb::MainDb(), QStringLiteral("ALTER TABLE PREF ADD COLUMN [ORD1] TEXT(60)")), 0);
    EXPECT_NE(kvb::ExecIgnored(kvb::MainDb(), QStringLiteral("ALTER TABLE PREF ADD COLUMN [ORD1] TEXT(60)")), 0);

    EXPECT_EQ(platform::ReadTextLines(path(QStringLiteral("data/KVB-MAJ.LOG"))).size(), 2);
    EXPECT_EQ(kvb::RunningUpgradeStep(), 4);
}

TEST_F(UpgradeChainTest, SucceedingStatementLogsNothing)
{
    EXPECT_EQ(kvb::RunIgnored(QStringLiteral("rien"), [] {}), 0);
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("data/KVB-MAJ.LOG"))));
}

TEST_F(UpgradeChainTest, LogOfAYearCopyLivesBesideIt)
{
    kvb::CloseMainDb();
    const QString copy = path(QStringLiteral("data/ANT/2019/KVB.MDB"));
    QDir().mkpath(QFileInfo(copy).path());
    platform::db::Database db = platform::db::Database::Create(copy);
    kvb::SetMainDb(db);
    EXPECT_EQ(kvb::UpgradeLogPath(), path(QStringLiteral("data/ANT/2019/KVB-MAJ.LOG")));
    kvb::CloseMainDb();
}

class UpgradeRecordingProgress : public kvb::ProgressWindow {
public:
    void Show(const QString& caption) override { events.append(QStringLiteral("show:") + caption); }
    void SetText(const QString& text) override { events.append(text); }
    void Unload() override { events.append(QStringLiteral("unload")); }
    QStringList events;
};

TEST(UpgradeProgress, ShowsTheShareDoneThenUnloads)
{
    kvb::ResetGlobalSettings();
    UpgradeRecordingProgress window;
    kvb::InstallProgressWindow(&window);
    {
        kvb::UpgradeProgress progress;
        progress.Show(0, 4);
        progress.Show(1, 4);
        progress.Show(4, 4);
    }
    {
        kvb::UpgradeProgress own(QStringLiteral("Conversion des honoraires"));
        own.Show(0, 0);
    }
    kvb::InstallProgressWindow(nullptr);
    EXPECT_EQ(window.events, QStringList({QStringLiteral("show:Mise à jour WEX Talvo"),
                                          QStringLiteral("Mise à jour en cours -  %"),
                                          QStringLiteral("Mise à jour en cours - 25 %"),
                                          QStringLiteral("Mise à jour en cours - 100 %"), QStringLiteral("unload"),
                                          QStringLiteral("show:Conversion des honoraires"),
                                          QStringLiteral("Mise à jour en cours -  %"), QStringLiteral("unload")}));
}

} // namespace
