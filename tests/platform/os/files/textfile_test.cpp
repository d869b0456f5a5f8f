/*
 * Writes small text files in a temporary tree and compares them byte for byte, then reads them
 * back through the whole-file functions and through the line reader. Unless told otherwise, the
 * functions use Windows-1252 and end each written line with CR LF; reading takes CR LF, LF or CR.
 * Failures come out as platform::Error carrying a Visual Basic error number.
 */
#include "platform/os/files/textfile.h"
#include "platform/os/files/textfilereader.h"
#include "platform/vb/variant/error.h"

#include "tests/support/temptree.h"

namespace {

using TextFile = kvbtest::TempTreeTest;
using platform::LineEnd;
using platform::TextEncoding;

TEST_F(TextFile, WritesWindows1252LinesWithCrLfAndReadsThemBack)
{
    // The empty last item has to survive the round trip: it is written as a bare CR LF, since a
    // line end closes each line rather than separating two.
    const QStringList lines = {QStringLiteral("Débit 12,50 €"), QStringLiteral("Cœur"), QString()};
    platform::WriteTextLines(path(QStringLiteral("data/out.txt")), lines);
    // The literal is cut after \xE9 because the b that follows is a hex digit and would be read as
    // part of the escape.
    EXPECT_EQ(fileBytes(QStringLiteral("data/out.txt")), QByteArray("D\xE9" "bit 12,50 \x80\r\nC\x9Cur\r\n\r\n"));
    EXPECT_EQ(platform::ReadTextLines(path(QStringLiteral("data/out.txt"))), lines);
}

TEST_F(TextFile, Utf8AndLfWhereTheFormatSaysSo)
{
    platform::WriteTextLines(path(QStringLiteral("data/u.xml")), {QStringLiteral("<a>é€</a>")}, TextEncoding::Utf8,
                             LineEnd::Lf);
    EXPECT_EQ(fileBytes(QStringLiteral("data/u.xml")), QByteArray("<a>\xC3\xA9\xE2\x82\xAC</a>\n"));
    // The three leading bytes are the UTF-8 byte order mark, which must not show up as a character
    // of the text.
    makeFile(QStringLiteral("data/bom.txt"), "\xEF\xBB\xBFligne \xC3\xA9");
    EXPECT_EQ(platform::ReadTextFile(path(QStringLiteral("data/bom.txt")), TextEncoding::Utf8), QStringLiteral("ligne é"));
}

TEST_F(TextFile, WholeTextIsExactlyTheBytes)
{
    // The old content is longer than the new, so a write that did not truncate would leave its
    // tail behind.
    makeFile(QStringLiteral("data/t.txt"), "a longer old content");
    platform::WriteTextFile(path(QStringLiteral("data/t.txt")), QStringLiteral("é\r\nx"));
    EXPECT_EQ(fileBytes(QStringLiteral("data/t.txt")), QByteArray("\xE9\r\nx"));
    EXPECT_EQ(platform::ReadTextFile(path(QStringLiteral("data/t.txt"))), QStringLiteral("é\r\nx"));
}

TEST_F(TextFile, AppendCreatesThenAdds)
{
    const QString file = path(QStringLiteral("data/journal.log"));
    platform::AppendTextLines(file, {QStringLiteral("un")});
    platform::AppendTextLines(file, {QStringLiteral("deux"), QStringLiteral("trois")});
    EXPECT_EQ(fileBytes(QStringLiteral("data/journal.log")), QByteArray("un\r\ndeux\r\ntrois\r\n"));
}

TEST_F(TextFile, PathsOfTheSystemResolveAgainstTheDataFolder)
{
    // The name given is relative, has a backslash and differs in case from the one on disk, so the
    // read function itself must map it.
    makeFile(QStringLiteral("data/ANX/Lisez.TXT"), "ok");
    EXPECT_EQ(platform::ReadTextFile(QStringLiteral("Anx\\lisez.txt")), QStringLiteral("ok"));
}

TEST_F(TextFile, ReadingAcceptsEveryLineEnd)
{
    struct Case {
        const char* bytes;
        QStringList lines;
    };
    const Case cases[] = {
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\nb\n", {"a", "b"}},
        {"a\rb\r", {"a", "b"}},
        {"a\r\n\r\nb", {"a", "", "b"}}, // a last line without an end still counts
        {"a\nb\r\n\x1A", {"a", "b"}},   // a DOS end-of-file mark is not a line
        {"", {}},
        {"\r\n", {""}},
    };
    for (const Case& c : cases) {
        makeFile(QStringLiteral("data/l.txt"), c.bytes);
        EXPECT_EQ(platform::ReadTextLines(path(QStringLiteral("data/l.txt"))), c.lines) << c.bytes;
    }
}

TEST_F(TextFile, ReaderKeepsLineEndsWholeAcrossItsChunks)
{
    // The reader takes 64 KiB at a time: put the line end on, before and after that edge.
    constexpr int chunk = 64 * 1024;
    struct Case {
        int length;
        const char* end;
    };
    // With chunk - 1 characters before it, a CR LF is split: CR is the last byte of the first
    // chunk and LF the first of the second. Taken apart, they would yield an extra empty line.
    // With chunk - 2 the pair ends exactly at the edge, with chunk it opens the second chunk.
    const Case cases[] = {
        {chunk - 2, "\r\n"}, {chunk - 1, "\r\n"}, {chunk, "\r\n"}, {chunk - 1, "\r"}, {chunk - 1, "\n"},
        {3 * chunk + 5, "\r\n"},
    };
    for (const Case& c : cases) {
        const QByteArray longLine(c.length, 'x');
        makeFile(QStringLiteral("data/big.txt"), longLine + c.end + "suite" + c.end + "fin");
        platform::TextFileReader reader(path(QStringLiteral("data/big.txt")));
        QStringList lines;
        QString line;
        while (reader.readLine(line))
            lines.append(line);
        EXPECT_EQ(lines, QStringList({QString::fromLatin1(longLine), "suite", "fin"})) << c.length << " " << c.end;
        // The count includes "fin", which has no line end.
        EXPECT_EQ(reader.lineNumber(), 3);
    }
}

TEST_F(TextFile, FailuresRaiseTheVbFileErrors)
{
    struct Case {
        std::function<void()> act;
        int number;
    };
    // A folder standing where the file should go gives PathFileAccess, while an absent parent
    // folder gives PathNotFound and an absent file in an existing folder FileNotFound.
    QDir().mkpath(path(QStringLiteral("data/folder")));
    const Case cases[] = {
        {[&] { platform::ReadTextFile(path(QStringLiteral("data/missing.txt"))); }, platform::err::FileNotFound},
        {[&] { platform::ReadTextLines(path(QStringLiteral("data/nofolder/x.txt"))); }, platform::err::PathNotFound},
        {[&] { platform::WriteTextFile(path(QStringLiteral("data/nofolder/x.txt")), QStringLiteral("x")); },
         platform::err::PathNotFound},
        {[&] { platform::WriteTextFile(path(QStringLiteral("data/folder")), QStringLiteral("x")); },
         platform::err::PathFileAccess},
    };
    for (const Case& c : cases) {
        try {
            c.act();
            ADD_FAILURE() << "no error raised, expected " << c.number;
        } catch (const platform::Error& e) {
            EXPECT_EQ(e.number(), c.number) << e.what();
        }
    }
}

} // namespace
