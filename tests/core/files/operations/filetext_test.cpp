/*
 * Checks the existence test and the reading and writing of a whole file as text, where one
 * character stands for one byte. Reading a missing file gives an empty text, while a failed write
 * raises an error number, so the two directions are tested differently.
 */
#include "core/files/operations/filetext.h"
#include "tests/support/errornumber.h"
#include "tests/support/temptree.h"

#include <QFile>

namespace {

class FileTextTest : public kvbtest::TempTreeTest {};

TEST_F(FileTextTest, ExistsFileAnswersForFilesAndFoldersAndNeverRaises)
{
    makeFile(QStringLiteral("data/Anx/a.txt"), "x");
    // A folder counts as existing, with or without its final backslash; an empty path does not.
    const struct {
        QString path;
        bool exists;
    } cases[] = {
        {QStringLiteral("Anx\\a.txt"), true},
        {QStringLiteral("ANX\\A.TXT"), true}, // names from Windows come in any case
        {QStringLiteral("Anx"), true},
        {QStringLiteral("Anx\\"), true},
        {QStringLiteral("Anx\\b.txt"), false},
        {QStringLiteral("Missing\\b.txt"), false},
        {QString(), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(kvb::ExistsFile(c.path), c.exists) << c.path.toStdString();
}

TEST_F(FileTextTest, ReadThenWriteGivesTheSameBytes)
{
    QByteArray bytes;
    // The 256 byte values, zero and line ends among them, must pass through the text and back
    // unchanged.
    for (int b = 0; b < 256; ++b)
        bytes.append(char(b));
    makeFile(QStringLiteral("data/all.bin"), bytes);
    kvb::WriteFileText(kvb::ReadFileText(QStringLiteral("all.bin")), QStringLiteral("copy.bin"));
    EXPECT_EQ(fileBytes(QStringLiteral("data/copy.bin")), bytes);
}

TEST_F(FileTextTest, WriteReplacesALongerFileByExactlyTheText)
{
    makeFile(QStringLiteral("data/f.txt"), "a much longer old content");
    // é has to become the single byte E9, not two bytes of UTF-8. The 3 bytes replace 25, so
    // nothing of the old content may remain behind them.
    kvb::WriteFileText(QStringLiteral("é\r\n"), QStringLiteral("f.txt"));
    EXPECT_EQ(fileBytes(QStringLiteral("data/f.txt")), QByteArray("\xE9\r\n"));
}

TEST_F(FileTextTest, ReadOfAMissingFileIsEmpty)
{
    EXPECT_EQ(kvb::ReadFileText(QStringLiteral("none.txt")), QString());
}

TEST_F(FileTextTest, FailedWritesRaiseAndKeepTheOldFile)
{
    makeFile(QStringLiteral("data/ro.txt"), "old");
    QFile::setPermissions(path(QStringLiteral("data/ro.txt")), QFile::ReadOwner);
    // Error 70 must come before the old content is touched, as the next check shows.
    EXPECT_EQ(kvbtest::ErrorOf([] { kvb::WriteFileText(QStringLiteral("new"), QStringLiteral("ro.txt")); }), 70);
    EXPECT_EQ(fileBytes(QStringLiteral("data/ro.txt")), QByteArray("old"));
    EXPECT_EQ(kvbtest::ErrorOf([] { kvb::WriteFileText(QStringLiteral("new"), QStringLiteral("No\\f.txt")); }), 76);
}

} // namespace
