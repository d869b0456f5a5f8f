#include "core/files/folders/folderarchives.h"
#include "tests/core/zipfixture.h"
#include "tests/support/dialogscript.h"
#include "tests/support/temptree.h"

#include <QDir>
#include <QRandomGenerator>

namespace {

class FolderArchivesTest : public kvbtest::TempTreeTest {
protected:
    void SetUp() override
    {
        kvbtest::TempTreeTest::SetUp();
        ASSERT_TRUE(QDir().mkpath(path(QStringLiteral("data/EDI-LOG/ERR"))));
        ASSERT_TRUE(QDir().mkpath(path(QStringLiteral("data/EDI-LOG/TMP"))));
    }

    QString err(const QString& name) const { return path(QStringLiteral("data/EDI-LOG/ERR/") + name); }

    QStringList errFiles() const
    {
        return QDir(path(QStringLiteral("data/EDI-LOG/ERR"))).entryList(QDir::Files, QDir::Name);
    }

    void writeArchive(const QString& name, const std::vector<std::pair<QString, QByteArray>>& entries) const
    {
        ASSERT_TRUE(kvbtest::WriteZip(err(name), entries));
    }
};

TEST_F(FolderArchivesTest, ALegacyArchiveBecomesNumberOneBeforeItsFilesComeBack)
{
    ASSERT_TRUE(QDir().mkpath(path(QStringLiteral("data/Rbq"))));
    ASSERT_TRUE(kvbtest::WriteZip(path(QStringLiteral("data/Rbq/RBQ.ZIP")), {{"KVB000000001.RBQ", "one"}}));
    ASSERT_TRUE(kvbtest::WriteZip(path(QStringLiteral("data/Rbq/rbq0002.zip")),
                                  {{"KVB000000001.RBQ", "one again"}, {"KVB000000002.RBQ", "two"}}));
    ASSERT_TRUE(kvbtest::WriteZip(path(QStringLiteral("data/Rbq/OTHER0001.ZIP")), {{"X.RBQ", "not ours"}}));

    kvb::ZipFolderToArchives(QStringLiteral("Rbq\\RBQ.ZIP"));

    EXPECT_EQ(QDir(path(QStringLiteral("data/Rbq"))).entryList(QDir::Files, QDir::Name),
              (QStringList {"KVB000000001.RBQ", "KVB000000002.RBQ", "OTHER0001.ZIP", "RBQ0001.ZIP", "rbq0002.zip"}));
    // The later archive's copy is the one left.
    EXPECT_EQ(fileBytes(QStringLiteral("data/Rbq/KVB000000001.RBQ")), "one again");
    EXPECT_EQ(fileBytes(QStringLiteral("data/Rbq/KVB000000002.RBQ")), "two");
}

TEST_F(FolderArchivesTest, ALegacyArchiveKeepsItsNameWhenNumberOneExists)
{
    writeArchive(QStringLiteral("ERR.zip"), {{"a.txt", "legacy"}});
    writeArchive(QStringLiteral("ERR0001.zip"), {{"a.txt", "numbered"}});
    makeFile(QStringLiteral("data/EDI-LOG/ERR/b.txt"), "b");

    kvb::ZipToFolderArchive(QStringLiteral("EDI-LOG\\ERR\\b.txt"), QStringLiteral("EDI-LOG\\ERR\\b.txt"), false);

    EXPECT_EQ(errFiles(), (QStringList {"ERR.zip", "ERR0001.zip"}));
    EXPECT_EQ(kvbtest::ZipEntryNames(err(QStringLiteral("ERR0001.zip"))), (QStringList {"a.txt", "b.txt"}));
}

TEST_F(FolderArchivesTest, AFileIsSoughtArchiveAfterArchiveThenMoved)
{
    writeArchive(QStringLiteral("ERR.zip"), {{"first.txt", "1"}});
    writeArchive(QStringLiteral("ERR0002.zip"), {{"second.txt", "2"}});
    writeArchive(QStringLiteral("ERR0003.zip"), {{"wanted.txt", "3"}});
    writeArchive(QStringLiteral("ERR0004.zip"), {{"wanted.txt", "4"}});
    makeFile(QStringLiteral("data/EDI-LOG/TMP/wanted.txt"), "stale target");

    kvb::ZipAndMoveFile(QStringLiteral("EDI-LOG\\ERR\\wanted.txt"), QStringLiteral("EDI-LOG\\TMP\\wanted.txt"));

    EXPECT_EQ(fileBytes(QStringLiteral("data/EDI-LOG/TMP/wanted.txt")), "3");
    // The archives keep their files; nothing is left loose.
    EXPECT_EQ(errFiles(), (QStringList {"ERR0001.zip", "ERR0002.zip", "ERR0003.zip", "ERR0004.zip"}));
    EXPECT_EQ(kvbtest::ZipEntryNames(err(QStringLiteral("ERR0003.zip"))), QStringList {"wanted.txt"});
}

TEST_F(FolderArchivesTest, AFileStillLooseInTheFolderIsMovedAsItIs)
{
    writeArchive(QStringLiteral("ERR0001.zip"), {{"wanted.txt", "archived"}});
    makeFile(QStringLiteral("data/EDI-LOG/ERR/wanted.txt"), "loose");
    kvb::ZipAndMoveFile(QStringLiteral("EDI-LOG\\ERR\\wanted.txt"), QStringLiteral("EDI-LOG\\TMP\\wanted.txt"));
    EXPECT_EQ(fileBytes(QStringLiteral("data/EDI-LOG/TMP/wanted.txt")), "loose");
    EXPECT_EQ(errFiles(), QStringList {"ERR0001.zip"});
}

TEST_F(FolderArchivesTest, AFileMovedOntoItselfStaysBroughtBack)
{
    writeArchive(QStringLiteral("ERR0001.zip"), {{"wanted.txt", "archived"}});
    kvb::ZipAndMoveFile(QStringLiteral("EDI-LOG\\ERR\\wanted.txt"), QStringLiteral("EDI-LOG\\ERR\\WANTED.TXT"));
    EXPECT_EQ(fileBytes(QStringLiteral("data/EDI-LOG/ERR/wanted.txt")), "archived");
}

TEST_F(FolderArchivesTest, AFileNoArchiveHoldsIsReportedAndTheTargetIsGone)
{
    writeArchive(QStringLiteral("ERR0001.zip"), {{"other.txt", "x"}});
    makeFile(QStringLiteral("data/EDI-LOG/TMP/wanted.txt"), "stale target");
    kvbtest::DialogScript dialogs;
    dialogs.AnswerMsgBox(platform::ui::vbOK, QStringLiteral("Le fichier EDI-LOG\\ERR\\wanted.txt n'existe pas."));

    kvb::ZipAndMoveFile(QStringLiteral("EDI-LOG\\ERR\\wanted.txt"), QStringLiteral("EDI-LOG\\TMP\\wanted.txt"));

    EXPECT_FALSE(QFile::exists(path(QStringLiteral("data/EDI-LOG/TMP/wanted.txt"))));
    EXPECT_EQ(dialogs.Asked().front().style, platform::ui::vbOKOnly);
}

TEST_F(FolderArchivesTest, AnUnreadableArchiveIsSaidBeforeTheMissingFile)
{
    makeFile(QStringLiteral("data/EDI-LOG/ERR/ERR0001.zip"), "damaged");
    kvbtest::DialogScript dialogs;
    dialogs.AnswerMsgBox(platform::ui::vbOK, QStringLiteral("ERR0001.zip n'est pas une archive zip valide"));
    dialogs.AnswerMsgBox(platform::ui::vbOK, QStringLiteral("n'existe pas."));
    kvb::ZipAndMoveFile(QStringLiteral("EDI-LOG\\ERR\\wanted.txt"), QStringLiteral("EDI-LOG\\TMP\\wanted.txt"));
}

TEST_F(FolderArchivesTest, ACopyIsFiledInTheLastArchiveAndLeavesTheFolder)
{
    writeArchive(QStringLiteral("ERR0001.zip"), {{"a.txt", "a"}});
    writeArchive(QStringLiteral("ERR0002.zip"), {{"b.txt", "b"}});
    // A gap: the archive after it is not the last one.
    writeArchive(QStringLiteral("ERR0004.zip"), {{"d.txt", "d"}});
    makeFile(QStringLiteral("data/EDI-LOG/TMP/request.xml"), "<request/>");

    kvb::ZipToFolderArchive(QStringLiteral("EDI-LOG\\TMP\\request.xml"), QStringLiteral("EDI-LOG\\ERR\\REQ1.XML"), false);

    EXPECT_EQ(kvbtest::ZipEntryNames(err(QStringLiteral("ERR0002.zip"))), (QStringList {"b.txt", "REQ1.XML"}));
    EXPECT_EQ(errFiles(), (QStringList {"ERR0001.zip", "ERR0002.zip", "ERR0004.zip"}));
    EXPECT_EQ(fileBytes(QStringLiteral("data/EDI-LOG/TMP/request.xml")), "<request/>");

    // And comes back the same.
    kvb::ZipAndMoveFile(QStringLiteral("EDI-LOG\\ERR\\REQ1.XML"), QStringLiteral("EDI-LOG\\TMP\\back.xml"));
    EXPECT_EQ(fileBytes(QStringLiteral("data/EDI-LOG/TMP/back.xml")), "<request/>");
}

TEST_F(FolderArchivesTest, APatternFilesEveryMatchingFileAndNothingElse)
{
    makeFile(QStringLiteral("data/EDI-LOG/ERR/one.TXT"), "1");
    makeFile(QStringLiteral("data/EDI-LOG/ERR/two.txt"), "2");
    makeFile(QStringLiteral("data/EDI-LOG/ERR/keep.xml"), "x");

    kvb::ZipToFolderArchive(QStringLiteral("EDI-LOG\\ERR\\*.TXT"), QStringLiteral("EDI-LOG\\ERR\\*.TXT"), true);

    EXPECT_EQ(errFiles(), (QStringList {"ERR0001.zip", "keep.xml"}));
    EXPECT_EQ(kvbtest::ZipEntryNames(err(QStringLiteral("ERR0001.zip"))), (QStringList {"one.TXT", "two.txt"}));

    // Nothing left to match: nothing happens.
    const QByteArray before = fileBytes(QStringLiteral("data/EDI-LOG/ERR/ERR0001.zip"));
    kvb::ZipToFolderArchive(QStringLiteral("EDI-LOG\\ERR\\*.TXT"), QStringLiteral("EDI-LOG\\ERR\\*.TXT"), true);
    EXPECT_EQ(fileBytes(QStringLiteral("data/EDI-LOG/ERR/ERR0001.zip")), before);
}

TEST_F(FolderArchivesTest, AFullLastArchiveMakesANewOneOnlyWhenSizeIsChecked)
{
    std::vector<std::pair<QString, QByteArray>> many;
    for (int i = 0; i < 301; ++i)
        many.emplace_back(QStringLiteral("f%1.txt").arg(i), QByteArray("x"));
    QByteArray heavy(11 * 1024 * 1024, Qt::Uninitialized);
    QRandomGenerator(7).fillRange(reinterpret_cast<quint32*>(heavy.data()), heavy.size() / 4);
    const struct {
        const char* name;
        std::vector<std::pair<QString, QByteArray>> last; // empty: a damaged archive
        bool checkSize;
        const char* filedIn;
    } cases[] = {
        {"300 files", {many.begin(), many.end() - 1}, true, "ERR0003.zip"},
        {"301 files", many, true, "ERR0004.zip"},
        {"301 files, size not checked", many, false, "ERR0003.zip"},
        {"over 10 MB", {{"big.bin", heavy}}, true, "ERR0004.zip"},
        {"damaged", {}, true, "ERR0004.zip"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (const QString& file : errFiles())
            QFile::remove(err(file));
        writeArchive(QStringLiteral("ERR0001.zip"), {{"a.txt", "a"}});
        writeArchive(QStringLiteral("ERR0002.zip"), {{"b.txt", "b"}});
        if (c.last.empty())
            makeFile(QStringLiteral("data/EDI-LOG/ERR/ERR0003.zip"), "damaged");
        else
            writeArchive(QStringLiteral("ERR0003.zip"), c.last);
        makeFile(QStringLiteral("data/EDI-LOG/ERR/new.txt"), "new");

        kvb::ZipToFolderArchive(QStringLiteral("EDI-LOG\\ERR\\new.txt"), QStringLiteral("EDI-LOG\\ERR\\new.txt"),
                                c.checkSize);

        EXPECT_TRUE(kvbtest::ZipEntryNames(err(QString::fromUtf8(c.filedIn))).contains(QStringLiteral("new.txt")));
        EXPECT_FALSE(QFile::exists(err(QStringLiteral("new.txt"))));
    }
}

TEST_F(FolderArchivesTest, AFailedFilingIsSaidAndKeepsTheFile)
{
    makeFile(QStringLiteral("data/EDI-LOG/ERR/ERR0001.zip"), "damaged");
    makeFile(QStringLiteral("data/EDI-LOG/ERR/new.txt"), "new");
    kvbtest::DialogScript dialogs;
    dialogs.AnswerMsgBox(platform::ui::vbOK, QStringLiteral("Le classement de EDI-LOG\\ERR\\new.txt dans l'archive"));

    kvb::ZipToFolderArchive(QStringLiteral("EDI-LOG\\ERR\\new.txt"), QStringLiteral("EDI-LOG\\ERR\\new.txt"), false);

    EXPECT_EQ(fileBytes(QStringLiteral("data/EDI-LOG/ERR/new.txt")), "new");
    EXPECT_EQ(fileBytes(QStringLiteral("data/EDI-LOG/ERR/ERR0001.zip")), "damaged");
}

TEST_F(FolderArchivesTest, ASourceThatCannotBeCopiedFilesNothing)
{
    makeFile(QStringLiteral("data/EDI-LOG/ERR/REQ1.XML"), "earlier");
    kvbtest::DialogScript dialogs;
    dialogs.AnswerMsgBox(platform::ui::vbOK, QStringLiteral("n'a pas pu être copié"));

    kvb::ZipToFolderArchive(QStringLiteral("EDI-LOG\\TMP\\missing.xml"), QStringLiteral("EDI-LOG\\ERR\\REQ1.XML"), true);

    EXPECT_FALSE(QFile::exists(err(QStringLiteral("ERR0001.zip"))));
    EXPECT_EQ(fileBytes(QStringLiteral("data/EDI-LOG/ERR/REQ1.XML")), "earlier");
}

} // namespace
