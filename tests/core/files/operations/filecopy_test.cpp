/*
 * Checks the two ways of copying a file: CopyFileWhole, which raises an error number, and
 * CopyFileProgress, which answers true or false and reports to the installed progress window. The
 * fixture installs a window that records its calls, so the tests can compare the order and wording
 * of what the user sees. The rest covers the date kept, targets left untouched on failure, and the
 * journal that goes with a database.
 */
#include "core/files/operations/filecopy.h"
#include "core/files/progress/progresswindow.h"
#include "tests/support/errornumber.h"
#include "tests/support/temptree.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

namespace {

// Puts the three kinds of call into one list, so that their order relative to each other can be
// checked as well as their texts.
class FileCopyRecordingWindow : public kvb::ProgressWindow {
public:
    void Show(const QString& caption) override { events << QStringLiteral("show ") + caption; }
    void SetText(const QString& text) override { events << text; }
    void Unload() override { events << QStringLiteral("unload"); }
    QStringList events;
};

class FileCopyTest : public kvbtest::TempTreeTest {
protected:
    void SetUp() override
    {
        TempTreeTest::SetUp();
        kvb::InstallProgressWindow(&window);
    }
    void TearDown() override
    {
        // The pointer leads to a member of this fixture, so it is withdrawn before the fixture is
        // destroyed.
        kvb::InstallProgressWindow(nullptr);
        TempTreeTest::TearDown();
    }
    FileCopyRecordingWindow window;
};

TEST_F(FileCopyTest, CopiesInBlocksShowingTheShareDone)
{
    // 64000 bytes: the shares expected below are 25600 (40 %), 51200 (80 %) and 64000 (100 %), so
    // the last block is a short one of 12800.
    const QByteArray bytes(51200 + 12800, 'z');
    makeFile(QStringLiteral("data/src.bin"), bytes);
    makeFile(QStringLiteral("data/dst.bin"), "longer old content that goes");
    // With an empty title the window is expected to show "Copie automatique".
    EXPECT_TRUE(kvb::CopyFileProgress(QStringLiteral("src.bin"), QStringLiteral("dst.bin"), QString()));
    EXPECT_EQ(fileBytes(QStringLiteral("data/dst.bin")), bytes);
    EXPECT_EQ(window.events, (QStringList{QStringLiteral("show Copie automatique"), QStringLiteral("Copie en cours... 0,00 %"),
                                          QStringLiteral("Copie en cours... 40,00 %"), QStringLiteral("Copie en cours... 80,00 %"),
                                          QStringLiteral("Copie en cours... 100,00 %"), QStringLiteral("unload")}));
}

TEST_F(FileCopyTest, KeepsTheSourcesDateOfChange)
{
    makeFile(QStringLiteral("data/src.bin"), "abc");
    QFile source(path(QStringLiteral("data/src.bin")));
    ASSERT_TRUE(source.open(QIODevice::ReadWrite));
    // A whole second, so that the comparison does not depend on how finely the file system keeps
    // times.
    const QDateTime old = QDateTime::fromString(QStringLiteral("2015-03-04T05:06:07"), Qt::ISODate);
    ASSERT_TRUE(source.setFileTime(old, QFileDevice::FileModificationTime));
    source.close();
    // Sub does not exist; the path still has to come down to dst.bin in the data folder.
    kvb::CopyFileWhole(QStringLiteral("src.bin"), QStringLiteral("Sub\\..\\dst.bin"));
    EXPECT_EQ(QFileInfo(path(QStringLiteral("data/dst.bin"))).lastModified(), old);
}

TEST_F(FileCopyTest, FailuresLeaveTheTargetAsItWas)
{
    makeFile(QStringLiteral("data/src.bin"), "new");
    makeFile(QStringLiteral("data/ro.bin"), "old");
    QFile::setPermissions(path(QStringLiteral("data/ro.bin")), QFile::ReadOwner);
    // A missing source gives 53, a read-only target 70 and a missing target folder 76.
    // CopyFileProgress meets the same three cases and answers false.
    const struct {
        QString source;
        QString target;
        int error;
    } cases[] = {
        {QStringLiteral("none.bin"), QStringLiteral("dst.bin"), 53},
        {QStringLiteral("src.bin"), QStringLiteral("ro.bin"), 70},
        {QStringLiteral("src.bin"), QStringLiteral("NoFolder\\dst.bin"), 76},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(kvbtest::ErrorOf([&c] { kvb::CopyFileWhole(c.source, c.target); }), c.error) << c.target.toStdString();
        EXPECT_FALSE(kvb::CopyFileProgress(c.source, c.target, QStringLiteral("Titre")));
    }
    EXPECT_EQ(fileBytes(QStringLiteral("data/ro.bin")), QByteArray("old"));
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("data/dst.bin"))));
    // The window is closed after a failure too.
    EXPECT_EQ(window.events.last(), QStringLiteral("unload"));
}

TEST_F(FileCopyTest, ADatabaseCopyTakesItsOwnJournalAndNeverKeepsAnother)
{
    makeFile(QStringLiteral("data/KVB.MDB"), "base");
    makeFile(QStringLiteral("copies/KVB.MDB"), "ancienne");
    // This journal belongs to the copy about to be replaced; left there, it would stand beside a
    // base it was not written for.
    makeFile(QStringLiteral("copies/KVB.MDB-journal"), "journal de l'ancienne");
    kvb::CopyFileWhole(path(QStringLiteral("data/KVB.MDB")), path(QStringLiteral("copies/KVB.MDB")));
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("copies/KVB.MDB-journal"))));

    // Now the source has a journal, and it has to travel with the base under the copy's name.
    makeFile(QStringLiteral("data/KVB.MDB-journal"), "journal de la base");
    ASSERT_TRUE(kvb::CopyFileProgress(path(QStringLiteral("data/KVB.MDB")), path(QStringLiteral("copies/KVB.MDB")), QString()));
    QFile journal(path(QStringLiteral("copies/KVB.MDB-journal")));
    ASSERT_TRUE(journal.open(QIODevice::ReadOnly));
    EXPECT_EQ(journal.readAll(), QByteArray("journal de la base"));
}

} // namespace
