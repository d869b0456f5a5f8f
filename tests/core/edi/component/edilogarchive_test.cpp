/*
 * Checks kvb::ArchiveEdiLog, which moves the text and XML files of EDI-LOG and of its known
 * subfolders into numbered zip archives in the same folders, and reports its progress through the
 * installed window. The fixture builds the folders in a temporary tree and installs a window that
 * records its events instead of showing them. Each test lays out files, runs the archiving once,
 * then compares the folders, the archive entries and the events.
 */
#include "core/edi/component/edilogarchive.h"
#include "core/files/progress/progresswindow.h"
#include "tests/core/zipfixture.h"
#include "tests/support/temptree.h"

#include <QDir>
#include <QElapsedTimer>

namespace {

class EdiLogArchiveWindow : public kvb::ProgressWindow {
public:
    void Show(const QString& caption) override { events << QStringLiteral("show ") + caption; }
    void SetText(const QString& text) override { events << text; }
    void Unload() override { events << QStringLiteral("unload"); }
    // Shows, texts and the unload share one list, so their order can be checked too.
    QStringList events;
};

class EdiLogArchiveTest : public kvbtest::TempTreeTest {
protected:
    void SetUp() override
    {
        TempTreeTest::SetUp();
        for (const char* sub : {"", "/RELEVES", "/ERR", "/DDV"})
            ASSERT_TRUE(QDir().mkpath(path(QStringLiteral("data/EDI-LOG") + QLatin1String(sub))));
        kvb::InstallProgressWindow(&window);
    }
    void TearDown() override
    {
        // The window is a member of the fixture, so the installed pointer must be withdrawn before
        // the fixture is destroyed.
        kvb::InstallProgressWindow(nullptr);
        TempTreeTest::TearDown();
    }
    QStringList Files(const char* folder) const
    {
        // Folders are left out and names sorted, which gives the comparisons a fixed order.
        return QDir(path(QLatin1String(folder))).entryList(QDir::Files, QDir::Name);
    }
    QStringList Entries(const char* archive) const { return kvbtest::ZipEntryNames(path(QLatin1String(archive))); }

    EdiLogArchiveWindow window;
};

TEST_F(EdiLogArchiveTest, TheLogFilesGoIntoTheirFolderArchivesAndTheSequencesStay)
{
    // Kept in place with its content unchanged, although its extension is that of the files to
    // archive.
    makeFile(QStringLiteral("data/EDI-LOG/ANF_NUMSEQ.txt"), "[CRPCEN_1]\r\n01/02/2010=3\r\n");
    makeFile(QStringLiteral("data/EDI-LOG/REQ1.TXT"), "1");
    // The extension in small letters checks that case does not matter when files are picked.
    makeFile(QStringLiteral("data/EDI-LOG/req2.txt"), "2");
    makeFile(QStringLiteral("data/EDI-LOG/ANS1.XML"), "<a/>");
    makeFile(QStringLiteral("data/EDI-LOG/RELEVES/R1.XML"), "<r/>");
    makeFile(QStringLiteral("data/EDI-LOG/DDV/D1.txt"), "d");
    makeFile(QStringLiteral("data/EDI-LOG/ERR/KEEP.PDF"), "p");
    // TMP20100101 is not one of the folders archived, so its text file must stay although its kind
    // would qualify.
    makeFile(QStringLiteral("data/EDI-LOG/TMP20100101/IN.TXT"), "t");

    kvb::ArchiveEdiLog();

    EXPECT_EQ(Files("data/EDI-LOG"), (QStringList {"ANF_NUMSEQ.txt", "EDI-LOG0001.zip"}));
    EXPECT_EQ(fileBytes(QStringLiteral("data/EDI-LOG/ANF_NUMSEQ.txt")), "[CRPCEN_1]\r\n01/02/2010=3\r\n");
    const QStringList logEntries = Entries("data/EDI-LOG/EDI-LOG0001.zip");
    for (const char* name : {"REQ1.TXT", "req2.txt", "ANS1.XML"})
        EXPECT_TRUE(logEntries.contains(QLatin1String(name))) << name;
    EXPECT_EQ(Files("data/EDI-LOG/RELEVES"), QStringList {"RELEVES0001.zip"});
    EXPECT_EQ(Files("data/EDI-LOG/DDV"), QStringList {"DDV0001.zip"});
    EXPECT_EQ(Entries("data/EDI-LOG/DDV/DDV0001.zip"), QStringList {"D1.txt"});
    // Other kinds of file and other folders are not the log's.
    EXPECT_EQ(Files("data/EDI-LOG/ERR"), QStringList {"KEEP.PDF"});
    EXPECT_EQ(Files("data/EDI-LOG/TMP20100101"), QStringList {"IN.TXT"});
    EXPECT_EQ(window.events.first(), QStringLiteral("show Historisation CDCNet-EDI"));
    // The sequence file is announced like the others even though it is not archived.
    EXPECT_EQ(window.events.at(1), QStringLiteral("Archivage des opérations...\nANF_NUMSEQ.txt"));
    EXPECT_EQ(window.events.last(), QStringLiteral("unload"));
}

TEST_F(EdiLogArchiveTest, TextsRollOverAFullArchiveWhileXmlFilesJoinTheLastOne)
{
    std::vector<std::pair<QString, QByteArray>> full;
    // With 301 entries the archive is full for texts, so NEW.TXT opens a second one. NEW.XML then
    // joins that last archive. The old ERR.zip becomes ERR0001.zip and keeps its 301 entries.
    for (int i = 0; i < 301; ++i)
        full.push_back({QStringLiteral("OLD%1.TXT").arg(i), "x"});
    ASSERT_TRUE(kvbtest::WriteZip(path(QStringLiteral("data/EDI-LOG/ERR/ERR.zip")), full));
    makeFile(QStringLiteral("data/EDI-LOG/ERR/NEW.TXT"), "n");
    makeFile(QStringLiteral("data/EDI-LOG/ERR/NEW.XML"), "<n/>");

    kvb::ArchiveEdiLog();

    EXPECT_EQ(Files("data/EDI-LOG/ERR"), (QStringList {"ERR0001.zip", "ERR0002.zip"}));
    EXPECT_EQ(Entries("data/EDI-LOG/ERR/ERR0002.zip"), (QStringList {"NEW.TXT", "NEW.XML"}));
    EXPECT_EQ(Entries("data/EDI-LOG/ERR/ERR0001.zip").size(), 301);
}

TEST_F(EdiLogArchiveTest, NothingToFileShowsNothingAndDoesNotWait)
{
    // One folder is missing altogether, which the archiving has to accept as it does an empty one.
    QDir(path(QStringLiteral("data/EDI-LOG/DDV"))).removeRecursively();
    makeFile(QStringLiteral("data/EDI-LOG/ERR/KEEP.PDF"), "p");
    QElapsedTimer timer;
    timer.start();
    kvb::ArchiveEdiLog();
    // The time limit is there to catch a pause made even when nothing was archived.
    EXPECT_LT(timer.elapsed(), 1500);
    EXPECT_TRUE(window.events.isEmpty());
    EXPECT_EQ(Files("data/EDI-LOG/ERR"), QStringList {"KEEP.PDF"});
    EXPECT_TRUE(Files("data/EDI-LOG").isEmpty());
}

} // namespace
