#include "declarations/real/servicerealconfig.h"

#include "core/settings/knownfolders.h"
#include "tests/support/temptree.h"

#include <QFile>
#include <QRandomGenerator>
#include <gtest/gtest.h>

namespace {

const QByteArray sampleConfig =
    "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<configuration>\r\n  <log>\r\n"
    "    <arg key=\"repertoireTrace\"\r\n         value=\"C:\\Temp\\\" />\r\n"
    "    <arg key=\"nomFichierTrace\" value=\"ServiceReal.txt\"/>\r\n  </log>\r\n  <appSettings>\r\n"
    "    <add key=\"RepertoireGeneration\" value=\"C:\\Gen\\\"></add>\r\n    <add key=\"Autre\" value=\"1\" />\r\n"
    "  </appSettings>\r\n</configuration>\r\n";

class ServiceRealConfig : public kvbtest::TempTreeTest {
protected:
    QString configPath() const { return path(QStringLiteral("data/Anx/#DLL/API-REST/ServiceReal.exe.config")); }
    QByteArray config() const
    {
        QFile file(configPath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    QString trace() const { return kvb::GetDataFolder() + QStringLiteral("Anx\\#DLL\\API-REST\\Journaux\\"); }
};

TEST_F(ServiceRealConfig, TheThreeEntriesRewrittenAndTheRestKeptByteForByte)
{
    makeFile(QStringLiteral("data/Anx/#DLL/API-REST/ServiceReal.exe.config"), sampleConfig);
    kvb::ServiceReal service;
    ASSERT_TRUE(kvb::ConfigServiceReal(service));
    const QByteArray expected =
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<configuration>\r\n  <log>\r\n"
        "    <arg key=\"repertoireTrace\" value=\"" + trace().toLatin1() + "\" />\r\n"
        "    <arg key=\"nomFichierTrace\" value=\"ServiceReal-Kvb.txt\" />\r\n  </log>\r\n  <appSettings>\r\n"
        "    <add key=\"RepertoireGeneration\" value=\"%UserProfile%\\Appdata\\local\\temp\\Kvb\\ServiceReal\\\" /></add>\r\n"
        "    <add key=\"Autre\" value=\"1\" />\r\n  </appSettings>\r\n</configuration>\r\n";
    EXPECT_EQ(config(), expected);
    EXPECT_TRUE(service.executable.endsWith(QStringLiteral("Anx\\#DLL\\API-REST\\ServiceReal.exe")));
    EXPECT_TRUE(service.exchangeFolder.endsWith(QStringLiteral("ServiceReal\\"))) << service.exchangeFolder.toStdString();
    EXPECT_TRUE(QDir(path(QStringLiteral("data/Anx/#DLL/API-REST/Journaux"))).exists());

    const QDateTime written = QFileInfo(configPath()).lastModified();
    kvb::ServiceReal again;
    ASSERT_TRUE(kvb::ConfigServiceReal(again));
    EXPECT_EQ(config(), expected) << "a second run gives the same file";
    EXPECT_EQ(QFileInfo(configPath()).lastModified(), written) << "and leaves it untouched";
}

TEST_F(ServiceRealConfig, WithoutTheGenerationEntryNoExchangeFolder)
{
    QByteArray text = sampleConfig;
    text.replace("RepertoireGeneration", "Ailleurs");
    makeFile(QStringLiteral("data/Anx/#DLL/API-REST/ServiceReal.exe.config"), text);
    kvb::ServiceReal service;
    ASSERT_TRUE(kvb::ConfigServiceReal(service));
    EXPECT_TRUE(service.exchangeFolder.isEmpty());
    EXPECT_TRUE(config().contains("<add key=\"Ailleurs\" value=\"C:\\Gen\\\"></add>"));
    EXPECT_TRUE(config().contains("nomFichierTrace\" value=\"ServiceReal-Kvb.txt\" />"));
}

TEST_F(ServiceRealConfig, WithoutTheFileNothingChanges)
{
    kvb::ServiceReal service{QStringLiteral("x"), QStringLiteral("y")};
    EXPECT_FALSE(kvb::ConfigServiceReal(service));
    EXPECT_EQ(service.executable, "x");
    EXPECT_EQ(service.exchangeFolder, "y");
}

TEST_F(ServiceRealConfig, DamagedConfigurationsNeverCrashAndKeepWhatTheyLack)
{
    QRandomGenerator random(20260101);
    for (int round = 0; round < 200; ++round) {
        QByteArray text = sampleConfig.left(random.bounded(sampleConfig.size() + 1));
        if (round % 2 == 1) {
            for (int i = 0; i < 8 && !text.isEmpty(); ++i)
                text[random.bounded(text.size())] = char(random.bounded(256));
        }
        const QString before = QString::fromLatin1(text);
        const QString after = kvb::ServiceRealConfigText(before, QStringLiteral("T\\"));
        if (!before.contains(QStringLiteral("<arg key=\"repertoireTrace\"")) && !before.contains(QStringLiteral("<arg key=\"nomFichierTrace\""))
            && !before.contains(QStringLiteral("<add key=\"RepertoireGeneration\"")))
            EXPECT_EQ(after, before) << round;
        EXPECT_EQ(kvb::ServiceRealConfigText(after, QStringLiteral("T\\")), after) << "stable, round " << round;
    }
}

} // namespace
