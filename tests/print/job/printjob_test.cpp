/*
 * Writes print jobs through the engine's writers, then checks the file's bytes, what the readers
 * return and the calls a recording sink receives on playback. A job follows a fixed order:
 * OpenPrintJob, then NewPrintPage, drawing calls and EndPrintPage for each page, then
 * ClosePrintJob, after which the tests read the file. The writers take no job argument: they work
 * on the shared PrintJobEngine state, which holds the path, handles and page counter. Section
 * bookmarks lie beside the job in an ini file. Further tests cover reopening, leftover handles,
 * size limits and damaged files.
 */
#include "print/job/printjob.h"
#include "print/job/format/printjobfiles.h"
#include "print/job/format/printjobformat.h"
#include "print/job/format/printjobwriters.h"
#include "platform/os/ini/inifile.h"
#include "platform/os/files/textfile.h"
#include "platform/vb/variant/error.h"
#include "tests/print/printjobfixture.h"

#include <QtEndian>

// A namespace of its own: the test program is built in batches of files.
namespace printjobtest {

using namespace kvb;
using kvbtest::RecordingSink;

class PrintJobFileTest : public kvbtest::PrintJobTest {};

// Builds the expected bytes independently of the writers: 1 gives 01 00, and -1 gives FF FF.
QByteArray jobtestLe16(qint16 value)
{
    QByteArray out(2, '\0');
    qToLittleEndian(value, out.data());
    return out;
}

QByteArray jobtestLe32(qint32 value)
{
    QByteArray out(4, '\0');
    qToLittleEndian(value, out.data());
    return out;
}

// A string field is a 16-bit length followed by the bytes, so "Bilan" becomes 05 00 and five
// characters. The bytes are taken as given, so accented text must be passed already encoded. The
// long form for larger strings is not built here.
QByteArray jobtestString(const QByteArray& bytes)
{
    return jobtestLe16(qint16(bytes.size())) + bytes;
}

// The default to = 0 plays through to the last page.
QStringList jobtestPlay(const QString& path, int from = 1, int to = 0)
{
    RecordingSink sink;
    PlayPrintJob(path, sink, from, to);
    return sink.calls;
}

// Gives the number of the platform error the action raises, or 0 if it raises none, so comparing
// with 0 asserts success. Exceptions of other types pass through and fail the test.
int jobtestError(const std::function<void()>& action, QString* description = nullptr)
{
    try {
        action();
    } catch (const platform::Error& error) {
        if (description)
            *description = error.description();
        return error.number();
    }
    return 0;
}

TEST_F(PrintJobFileTest, EveryRecordKindPlaysBackToTheSameCalls)
{
    makeFile(QStringLiteral("data/logo.bmp"), QByteArray("BM\x01\x02\x03", 5));
    const QString picture = path(QStringLiteral("data/logo.bmp"));

    OpenPrintJob(QStringLiteral("Relevé de compte"));
    NewPrintPage();
    // The two flags are combined into one number, which plays back as 18.
    PrintJobText({10, 20, 300, 36}, QStringLiteral("Décompte à payer : 12 €"), PrintJobAlign::Right | PrintJobAlign::WordWrap);
    PrintJobFrame({1, 2, 3, 4});
    // The three switches are bold, underline, italic in that order, whereas the sink prints bold,
    // italic, underline: true, false, true comes back as "b1 i1 u0".
    PrintJobFont(QStringLiteral("Arial"), 9, true, false, true);
    PrintJobColor(0xC0C0C0);
    PrintJobLine(10, 90, 735, 90);
    PrintJobPicture({0, 0, 740, 100}, picture, true);
    PrintJobRtf({10, 100, 700, 900}, QStringLiteral("{\\rtf1 x}"), 0, 9);
    PrintJobDottedFrame({5, 6, 7, 8});
    PrintJobLightBox({9, 10, 11, 12});
    PrintJobGreyBox({13, 14, 15, 16});
    EndPrintPage();
    NewPrintPage();
    PrintJobPictureFit({1, 1, 2, 2}, picture, false);
    PrintJobRtfClip({3, 3, 4, 4}, QStringLiteral("{\\rtf1 y}"), 2, 5);
    // Same switch order as PrintJobFont with strikeout last, so false, true, false, true plays as
    // "b0 i0 u1 s1".
    PrintJobFontStrike(QStringLiteral("Courier New"), 12, false, true, false, true);
    PrintJobColorLine(5, 5, 6, 6);
    PrintJobRtfEditor({7, 7, 8, 8}, QStringLiteral("{\\rtf1 z}"), 1, 3);
    PrintJobPictureScaled({9, 9, 10, 10}, picture, true);
    PrintJobRtfEditorClip({11, 11, 12, 12}, QStringLiteral("{\\rtf1 w}"), 0, 4);
    EndPrintPage();
    ClosePrintJob();

    const PrintJobHeader header = ReadPrintJobFileHeader(jobPath());
    EXPECT_EQ(header.PrinterName, QStringLiteral("Imprimante du bureau"));
    EXPECT_EQ(header.Title, QStringLiteral("Relevé de compte"));
    EXPECT_EQ(header.PageCount, 2);

    // The sink should receive the picture's bytes, not its path, hence "5 bytes" in the expected
    // calls.
    RecordingSink sink;
    PlayPrintJob(jobPath(), sink);
    const QStringList expected{
        "page 1",
        "text 10,20,300,36 [Décompte à payer : 12 €] 18",
        "frame 1,2,3,4",
        "font Arial 9 b1 i1 u0",
        "color c0c0c0",
        "line 10,90,735,90",
        "picture 0,0,740,100 5 bytes f1",
        "rtf 10,100,700,900 [{\\rtf1 x}] 0-9",
        "dotted 5,6,7,8",
        "light 9,10,11,12",
        "grey 13,14,15,16",
        "end 1",
        "page 2",
        "pictureFit 1,1,2,2 5 bytes f0",
        "rtfClip 3,3,4,4 [{\\rtf1 y}] 2-5",
        "fontStrike Courier New 12 b0 i0 u1 s1",
        "colorLine 5,5,6,6",
        "rtfEditor 7,7,8,8 [{\\rtf1 z}] 1-3",
        "pictureScaled 9,9,10,10 5 bytes f1",
        "rtfEditorClip 11,11,12,12 [{\\rtf1 w}] 0-4",
        "end 2",
    };
    EXPECT_EQ(sink.calls, expected);
    // Three picture records were played from the same file, yet the sink's list holds a single
    // entry.
    ASSERT_EQ(sink.pictures.size(), 1);
    EXPECT_EQ(sink.pictures.first(), QByteArray("BM\x01\x02\x03", 5));
}

TEST_F(PrintJobFileTest, FileHoldsTheHeaderPagesAndRecordsByteForByte)
{
    OpenPrintJob(QStringLiteral("Bilan"));
    NewPrintPage();
    PrintJobFont(QStringLiteral("Arial"), 8, true, false, false);
    PrintJobText({1, 2, 3, 4}, QStringLiteral("é"), 1);
    EndPrintPage();
    ClosePrintJob();

    // The header is the printer name, the title and a 16-bit page count, with nothing between
    // them.
    const QByteArray header = jobtestString("Imprimante du bureau") + jobtestString("Bilan") + jobtestLe16(1);
    // A record is a 16-bit kind, four 32-bit numbers, a string and three more 32-bit numbers. The
    // font record puts size, bold, underline and italic in the first four, and true is stored as
    // -1.
    const QByteArray font = jobtestLe16(3) + jobtestLe32(8) + jobtestLe32(-1) + jobtestLe32(0) + jobtestLe32(0) + jobtestString("Arial") + jobtestLe32(0) +
                            jobtestLe32(0) + jobtestLe32(0);
    // Text uses the same layout: the four numbers are the rectangle, and the first number after
    // the string holds the alignment flags. The é is stored as the single byte E9.
    const QByteArray text = jobtestLe16(1) + jobtestLe32(1) + jobtestLe32(2) + jobtestLe32(3) + jobtestLe32(4) + jobtestString("\xE9") + jobtestLe32(1) +
                            jobtestLe32(0) + jobtestLe32(0);
    // Each page starts with the length of its records, not counting the four length bytes
    // themselves. Here that is 37 for the font and 33 for the text, so 70.
    EXPECT_EQ(fileBytes(QStringLiteral("work/prJob.tmp")), header + jobtestLe32(qint32(font.size() + text.size())) + font + text);
}

TEST_F(PrintJobFileTest, PictureOfMoreThan65534BytesTakesTheLongFormAndReadsBackWhole)
{
    QByteArray bytes(70000, '\0');
    // The pattern repeats only every 251 bytes, so a block lost or read from a wrong offset is
    // unlikely to compare equal.
    for (int i = 0; i < bytes.size(); ++i)
        bytes[i] = char(i * 7 % 251);
    makeFile(QStringLiteral("data/entete.jpg"), bytes);

    OpenPrintJob(QStringLiteral("Lettre"));
    NewPrintPage();
    PrintJobPicture({0, 0, 740, 120}, path(QStringLiteral("data/entete.jpg")), false);
    // A record after the picture shows that the reader resumes at the right byte once the long
    // field is consumed.
    PrintJobLine(1, 2, 3, 4);
    EndPrintPage();
    ClosePrintJob();

    const QList<PrintJobRecord> records = ReadPrintJobPage(jobPath(), 1);
    ASSERT_EQ(records.size(), 2);
    EXPECT_EQ(records[0].Text, bytes);
    EXPECT_EQ(records[1].Kind, PrintJobKind::Line);

    // The 16-bit length 0xFFFF announces a 32-bit length.
    const QByteArray file = fileBytes(QStringLiteral("work/prJob.tmp"));
    // Skips both header strings (22 and 8 bytes), the page count (2), the page length (4), and the
    // record's kind and four numbers (18), so the text field starts at byte 54.
    const qsizetype textField = jobtestString("Imprimante du bureau").size() + jobtestString("Lettre").size() + 2 + 4 + 18;
    EXPECT_EQ(file.mid(textField, 6), jobtestLe16(-1) + jobtestLe32(70000));
}

// The pages are held in memory until they end; a page whose start has already gone to the file
// (large pictures, the file reached in the middle of the page, many pages written in pieces) still
// gets its length in place.
TEST_F(PrintJobFileTest, PageLengthsAreRightWhereverThePageStartLies)
{
    // Two of these make a page of about 1.4 MB.
    const QByteArray picture(700000, 'p');
    makeFile(QStringLiteral("data/grand.bmp"), picture);
    struct Case {
        const char* name;
        int pages;
        int lines;
        int pictures;
        bool reachedMidPage;
    };
    const Case cases[] = {{"pictures past the held bytes", 2, 3, 2, false},
                          {"file reached in the middle of a page", 3, 5, 0, true},
                          {"many small pages", 400, 30, 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OpenPrintJob(QStringLiteral("Pages"));
        for (int page = 1; page <= c.pages; ++page) {
            NewPrintPage();
            for (int i = 0; i < c.pictures; ++i)
                PrintJobPicture({0, 0, 10, 10}, path(QStringLiteral("data/grand.bmp")), false);
            for (int line = 0; line < c.lines; ++line) {
                PrintJobLine(page, line, 0, 0);
                // Asks for the file once the second of five lines is written, so the page's start
                // goes out while three of its lines are still to come.
                if (c.reachedMidPage && line == 1)
                    PrintJobHandleFile(PrintJobEngine().JobHandle);
            }
            EndPrintPage();
        }
        ClosePrintJob();

        EXPECT_EQ(ReadPrintJobFileHeader(jobPath()).PageCount, c.pages);
        // The file has no page index, so the last page can be found only if the lengths of the
        // pages before it are right.
        for (const int page : {1, c.pages}) {
            const QList<PrintJobRecord> records = ReadPrintJobPage(jobPath(), page);
            ASSERT_EQ(records.size(), c.pictures + c.lines);
            // Left carries the page number and Top the line number, so the last record proves both
            // that this is the right page and that it is complete.
            EXPECT_EQ(records.last().Left, page);
            EXPECT_EQ(records.last().Top, c.lines - 1);
            if (c.pictures > 0)
                EXPECT_EQ(records.first().Text, picture);
        }
    }
}

TEST_F(PrintJobFileTest, HeaderTextsOfAnyLengthReadBackWhole)
{
    // Seven characters repeated 10000 times make 70000, more than a 16-bit length can hold, so the
    // long form has to work in the header as well.
    const QString title = QStringLiteral("Relevé ").repeated(10000);
    OpenPrintJob(title);
    ClosePrintJob();
    EXPECT_EQ(ReadPrintJobFileHeader(jobPath()).Title, title);
}

TEST_F(PrintJobFileTest, JobWithoutPageIsItsHeaderAlone)
{
    OpenPrintJob(QStringLiteral("Vide"));
    ClosePrintJob();
    // With no page, the count is 0 and no page length follows it.
    EXPECT_EQ(fileBytes(QStringLiteral("work/prJob.tmp")),
              jobtestString("Imprimante du bureau") + jobtestString("Vide") + jobtestLe16(0));
    EXPECT_TRUE(jobtestPlay(jobPath()).isEmpty());
}

TEST_F(PrintJobFileTest, EmptyPageHasLengthZeroAndIsSkipped)
{
    OpenPrintJob(QStringLiteral("Pages"));
    for (int page = 1; page <= 3; ++page) {
        NewPrintPage();
        // Page 2 gets no record. It still counts as a page and plays as a start and an end with
        // nothing between them.
        if (page != 2)
            PrintJobLine(page, page, page, page);
        EndPrintPage();
    }
    ClosePrintJob();

    EXPECT_EQ(jobtestPlay(jobPath()), QStringList({"page 1", "line 1,1,1,1", "end 1", "page 2", "end 2", "page 3",
                                               "line 3,3,3,3", "end 3"}));
    // To reach page 3 the player has to step over the zero length of page 2 without losing its
    // place.
    EXPECT_EQ(jobtestPlay(jobPath(), 3, 3), QStringList({"page 3", "line 3,3,3,3", "end 3"}));
    EXPECT_TRUE(ReadPrintJobPage(jobPath(), 2).isEmpty());
}

TEST_F(PrintJobFileTest, PageRangeIsKeptWithinTheJob)
{
    OpenPrintJob(QStringLiteral("Pages"));
    for (int page = 1; page <= 3; ++page) {
        NewPrintPage();
        EndPrintPage();
    }
    ClosePrintJob();

    struct Case {
        int from, to;
        QStringList pages;
    };
    // A start below 1 is raised to 1 and an end beyond the job is cut to the last page, so 2 to 9
    // plays pages 2 and 3. A start after the end (3 to 2) or after the last page (4) plays nothing
    // and raises no error.
    const Case cases[] = {
        {1, 0, {"page 1", "end 1", "page 2", "end 2", "page 3", "end 3"}},
        {2, 0, {"page 2", "end 2", "page 3", "end 3"}},
        {0, 1, {"page 1", "end 1"}},
        {2, 9, {"page 2", "end 2", "page 3", "end 3"}},
        {3, 2, {}},
        {4, 0, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(jobtestPlay(jobPath(), c.from, c.to), c.pages) << c.from << "-" << c.to;

    // Reading a single page is strict where playback is lenient: page 4 of 3 is an error.
    EXPECT_EQ(jobtestError([&] { ReadPrintJobPage(jobPath(), 4); }), platform::err::SubscriptOutOfRange);
}

TEST_F(PrintJobFileTest, ReaderReadsPagesInAnyOrder)
{
    OpenPrintJob(QStringLiteral("Pages"));
    for (int page = 1; page <= 5; ++page) {
        NewPrintPage();
        // Page n holds n lines, so the record count alone tells which page was returned.
        for (int line = 0; line < page; ++line)
            PrintJobLine(page, line, 0, 0);
        EndPrintPage();
    }
    ClosePrintJob();

    PrintJobReader reader(jobPath());
    EXPECT_EQ(reader.header().PageCount, 5);
    // The order goes forwards and backwards and asks for page 4 twice, so the reader cannot depend
    // on where its last read ended.
    for (const int page : {4, 2, 5, 1, 3, 4}) {
        const QList<PrintJobRecord> records = reader.page(page);
        ASSERT_EQ(records.size(), page);
        EXPECT_EQ(records.last().Left, page);
        EXPECT_EQ(records.last().Top, page - 1);
    }
    // Pages are numbered from 1, which puts both 0 and 6 outside a job of five.
    EXPECT_EQ(jobtestError([&] { reader.page(0); }), platform::err::SubscriptOutOfRange);
    EXPECT_EQ(jobtestError([&] { reader.page(6); }), platform::err::SubscriptOutOfRange);
}

TEST_F(PrintJobFileTest, UnknownKindReachesTheSinkAsAnotherRecord)
{
    OpenPrintJob(QStringLiteral("Autre"));
    NewPrintPage();
    // Written as a raw record, because the point is a kind for which the sink has no call of its
    // own.
    PrintJobRecord record;
    record.Kind = 7;
    record.Text = "x";
    WritePrintJobRecord(record);
    EndPrintPage();
    ClosePrintJob();
    EXPECT_EQ(jobtestPlay(jobPath()), QStringList({"page 1", "other 7", "end 1"}));
}

TEST_F(PrintJobFileTest, SectionsBookmarkTheNextPage)
{
    // Keys of an earlier job beyond the new count are ignored.
    const QString ini = path(QStringLiteral("work/prJob.ini"));
    platform::WritePrivateProfileString("JOB", "SECTION4", "Ancienne\t9", ini);

    OpenPrintJob(QStringLiteral("Grand livre"));
    // Opening a job sets the count to 0, which is what makes the leftover SECTION4 key harmless.
    EXPECT_EQ(platform::GetPrivateProfileString("JOB", "COUNT", "", ini), QStringLiteral("0"));
    AddPrintJobSection(QStringLiteral("Classe 1"));
    AddPrintJobSection(QStringLiteral("Classe 2 ?"));
    NewPrintPage();
    EndPrintPage();
    NewPrintPage();
    EndPrintPage();
    // A section points at the page about to be started. Two pages are done, so this one gets 3,
    // while the two added before any page both got 1.
    AddPrintJobSection(QStringLiteral("Classe 4"));
    NewPrintPage();
    EndPrintPage();
    ClosePrintJob();

    // Keys are numbered from 1, and the value is the title, a tab and the page.
    EXPECT_EQ(platform::GetPrivateProfileString("JOB", "SECTION3", "", ini), QStringLiteral("Classe 4\t3"));
    const QList<PrintJobSection> expected{{"Classe 1", 1}, {"Classe 2 ?", 1}, {"Classe 4", 3}};
    EXPECT_EQ(ReadPrintJobSections(jobPath()), expected);
}

TEST_F(PrintJobFileTest, ReopenAppendsPagesAndKeepsTheSections)
{
    OpenPrintJob(QStringLiteral("Relevé"));
    AddPrintJobSection(QStringLiteral("Compte"));
    NewPrintPage();
    PrintJobLine(1, 1, 1, 1);
    EndPrintPage();
    ClosePrintJob();

    // Reopening restores the page counter from the file. Without that, the new section below would
    // be bookmarked at page 1 instead of 2.
    const PrintJobHeader reopened = ReopenPrintJob();
    EXPECT_EQ(reopened.PageCount, 1);
    EXPECT_EQ(PrintJobEngine().PageCounter, 1);
    AddPrintJobSection(QStringLiteral("Taxe"));
    NewPrintPage();
    PrintJobLine(2, 2, 2, 2);
    EndPrintPage();
    ClosePrintJob();

    // The count in the header is brought up to date when the reopened job is closed.
    EXPECT_EQ(ReadPrintJobFileHeader(jobPath()).PageCount, 2);
    EXPECT_EQ(jobtestPlay(jobPath()), QStringList({"page 1", "line 1,1,1,1", "end 1", "page 2", "line 2,2,2,2", "end 2"}));
    const QList<PrintJobSection> expected{{"Compte", 1}, {"Taxe", 2}};
    EXPECT_EQ(ReadPrintJobSections(jobPath()), expected);
}

TEST_F(PrintJobFileTest, OpenForReadGivesTheDefaultTitleForAnEmptyOne)
{
    OpenPrintJob(QString());
    NewPrintPage();
    EndPrintPage();
    ClosePrintJob();
    // Set after the job was written, so the default can reach the title only at reading time.
    PrintJobEngine().DefaultJobTitle = QStringLiteral("Etat des taxes");

    const PrintJobHeader header = OpenPrintJobForRead();
    EXPECT_EQ(header.Title, QStringLiteral("Etat des taxes"));
    EXPECT_EQ(header.PageCount, 1);
    EXPECT_EQ(PrintJobEngine().PageCounter, 1);
    ClosePrintJob();
    // The default title is put in the returned header and not in the file, whose own title stays
    // empty.
    EXPECT_EQ(ReadPrintJobFileHeader(jobPath()).Title, QString());
}

TEST_F(PrintJobFileTest, OpenSetsTheJobStateAndReplacesALongerOldFile)
{
    OpenPrintJob(QStringLiteral("Ancien"));
    // Five pages with text make this file longer than the next one, so any bytes left over from it
    // would show in the final comparison.
    for (int page = 0; page < 5; ++page) {
        NewPrintPage();
        PrintJobText({0, 0, 100, 16}, QStringLiteral("ligne"), 0);
        EndPrintPage();
    }
    ClosePrintJob();
    // Each field is moved off the value a new job should start with, so that the reset by
    // OpenPrintJob can be seen.
    PrintJobEngine().PageOrientation = 2;
    PrintJobEngine().RangeAllowed = false;
    PrintJobEngine().JobOutputDone = true;

    OpenPrintJob(QStringLiteral("Nouveau"));
    ClosePrintJob();
    EXPECT_EQ(PrintJobEngine().PageOrientation, 1);
    EXPECT_TRUE(PrintJobEngine().RangeAllowed);
    EXPECT_FALSE(PrintJobEngine().JobOutputDone);
    EXPECT_EQ(fileBytes(QStringLiteral("work/prJob.tmp")),
              jobtestString("Imprimante du bureau") + jobtestString("Nouveau") + jobtestLe16(0));
}

TEST_F(PrintJobFileTest, PathStillRegisteredIsForceClosedAndLogged)
{
    // Imitates a handle that was left open on the job's path and is still registered, without
    // being the engine's own job.
    const qint32 stale = FreePrintJobHandle();
    OpenPrintJobHandle(stale, jobPath());
    RegisterPrintJobFile(jobPath(), stale);

    // Opening has to release the stale handle before it can take over the path, and it leaves one
    // line in the log.
    OpenPrintJob(QStringLiteral("Relevé"));
    EXPECT_FALSE(IsPrintJobHandleOpen(stale));
    const QStringList log = platform::ReadTextLines(PrintJobLogPath());
    ASSERT_EQ(log.size(), 1);
    EXPECT_TRUE(log.first().startsWith(QStringLiteral("La fermeture de %1 est forcée : ").arg(jobPath())))
        << log.first().toStdString();

    // An ordinary reopening of the engine's own job logs nothing.
    OpenPrintJob(QStringLiteral("Relevé"));
    ClosePrintJob();
    EXPECT_EQ(platform::ReadTextLines(PrintJobLogPath()).size(), 1);
}

TEST_F(PrintJobFileTest, ForceClosingTheCopyJobMakesTheEngineForgetItsHandle)
{
    const qint32 copy = FreePrintJobHandle();
    OpenPrintJobHandle(copy, jobPath());
    RegisterPrintJobFile(jobPath(), copy);
    // The engine now refers to this handle as its copy job, so closing the handle by force must
    // also clear the reference.
    PrintJobEngine().CopyJobHandle = copy;

    OpenPrintJob(QStringLiteral("Relevé"));
    EXPECT_EQ(PrintJobEngine().CopyJobHandle, 0);
    // The main job is open at this point, so the error comes from writing to the copy, which no
    // longer has a handle.
    PrintJobEngine().CopyTarget = true;
    EXPECT_EQ(jobtestError([] { PrintJobLine(1, 1, 1, 1); }), 52);
}

TEST_F(PrintJobFileTest, ArchiveCaptureStampsEveryPage)
{
    ArchiveCapture().ArchiveCaptureMode = true;
    ArchiveCapture().CaptureStartTime = QDateTime(QDate(2021, 2, 3), QTime(14, 5, 9));

    OpenPrintJob(QStringLiteral("Clôture"));
    for (int page = 0; page < 2; ++page) {
        NewPrintPage();
        PrintJobLine(1, 1, 1, 1);
        EndPrintPage();
    }
    ClosePrintJob();

    // The stamp is the first thing on each page, before the page's own records, and both pages
    // carry the capture's start time.
    const QStringList page{"font Arial 7 b0 i0 u0", "text 435,5,735,15 [Imprimé le 03/02/2021 - 14:05:09] 2",
                           "line 1,1,1,1"};
    const QStringList expected = QStringList("page 1") + page + QStringList({"end 1", "page 2"}) + page +
                                 QStringList("end 2");
    EXPECT_EQ(jobtestPlay(jobPath()), expected);
}

TEST_F(PrintJobFileTest, WritingWithoutAJobIsAnError)
{
    EXPECT_EQ(jobtestError([] { PrintJobLine(1, 2, 3, 4); }), 52);
    EXPECT_EQ(jobtestError([] { NewPrintPage(); }), 52);
    EXPECT_EQ(jobtestError([] { AddPrintJobSection(QStringLiteral("x")); }), 52);
    // Without a path, opening fails with the same error 52 as writing with no job open.
    PrintJobEngine().JobPath.clear();
    EXPECT_EQ(jobtestError([] { OpenPrintJob(QStringLiteral("x")); }), 52);
    EXPECT_EQ(jobtestError([] { OpenPrintJobForRead(); }), 52);
    // Closing with nothing open does nothing.
    EXPECT_EQ(jobtestError([] { ClosePrintJob(); }), 0);
}

TEST_F(PrintJobFileTest, MissingPictureIsLeftOutOnlyByThePlainPictureWriter)
{
    OpenPrintJob(QStringLiteral("Images"));
    NewPrintPage();
    const QString missing = path(QStringLiteral("data/absent.bmp"));
    // The plain writer drops the picture and raises nothing, while the fitted and scaled writers
    // below raise an error.
    PrintJobPicture({0, 0, 1, 1}, missing, false);
    EXPECT_EQ(jobtestError([&] { PrintJobPictureFit({0, 0, 1, 1}, missing, false); }), platform::err::FileNotFound);
    EXPECT_EQ(jobtestError([&] { PrintJobPictureScaled({0, 0, 1, 1}, missing, false); }), platform::err::FileNotFound);
    EndPrintPage();
    ClosePrintJob();
    // None of the three calls leaves a partial record behind, so the page plays back empty.
    EXPECT_EQ(jobtestPlay(jobPath()), QStringList({"page 1", "end 1"}));
}

TEST_F(PrintJobFileTest, PictureTooLargeForARecordIsRefusedAndNothingIsWritten)
{
    // A sparse file: its size costs no disk.
    makeFile(QStringLiteral("data/immense.bmp"));
    QFile huge(path(QStringLiteral("data/immense.bmp")));
    // 3 << 30 is 3221225472 bytes, above the 2147483647 that a signed 32-bit length can hold. The
    // cast to qint64 keeps the shift itself from overflowing an int.
    ASSERT_TRUE(huge.resize(qint64(3) << 30));

    OpenPrintJob(QStringLiteral("Images"));
    NewPrintPage();
    PrintJobLine(1, 1, 1, 1);
    QString message;
    EXPECT_EQ(jobtestError([&] { PrintJobPicture({0, 0, 740, 100}, huge.fileName(), false); }, &message),
              platform::err::Overflow);
    EXPECT_TRUE(message.contains(QStringLiteral("est trop volumineuse pour être imprimée"))) << message.toStdString();
    // After the refusal the page can still be ended normally, and the line written before it is
    // kept.
    EndPrintPage();
    ClosePrintJob();
    EXPECT_EQ(jobtestPlay(jobPath()), QStringList({"page 1", "line 1,1,1,1", "end 1"}));
}

TEST_F(PrintJobFileTest, PageBeyondTheSixteenBitCountIsRefused)
{
    OpenPrintJob(QStringLiteral("Long"));
    // 32767 is the largest count the signed 16-bit field in the header can hold.
    for (int page = 0; page < 32767; ++page) {
        NewPrintPage();
        EndPrintPage();
    }
    QString message;
    // The next page is refused when it is started, so the job can still be closed with its 32767
    // pages intact.
    EXPECT_EQ(jobtestError([] { NewPrintPage(); }, &message), platform::err::Overflow);
    EXPECT_FALSE(message.isEmpty());
    ClosePrintJob();
    EXPECT_EQ(ReadPrintJobFileHeader(jobPath()).PageCount, 32767);
    EXPECT_EQ(jobtestPlay(jobPath(), 32767), QStringList({"page 32767", "end 32767"}));
}

TEST_F(PrintJobFileTest, DamagedOrTruncatedFilesRaiseAClearFrenchMessage)
{
    OpenPrintJob(QStringLiteral("Relevé"));
    NewPrintPage();
    PrintJobText({1, 2, 3, 4}, QStringLiteral("texte"), 0);
    PrintJobLine(1, 2, 3, 4);
    EndPrintPage();
    ClosePrintJob();
    const QByteArray good = fileBytes(QStringLiteral("work/prJob.tmp"));
    const qsizetype headerSize = jobtestString("Imprimante du bureau").size() + jobtestString("Relevé").size() + 2;

    struct Case {
        const char* name;
        QByteArray bytes;
    };
    QByteArray pageTooLong = good;
    qToLittleEndian<qint32>(100000, pageTooLong.data() + headerSize);
    QByteArray negativePage = good;
    qToLittleEndian<qint32>(-4, negativePage.data() + headerSize);
    QByteArray recordCrossesPage = good;
    qToLittleEndian<qint32>(40, recordCrossesPage.data() + headerSize);
    QByteArray hugeString = good;
    qToLittleEndian<qint16>(-1, hugeString.data() + headerSize + 4 + 18);
    QByteArray negativeCount = good;
    qToLittleEndian<qint16>(-3, negativeCount.data() + headerSize - 2);
    const Case cases[] = {
        {"empty file", QByteArray()},
        {"header cut", good.left(10)},
        {"page length cut", good.left(headerSize + 2)},
        {"record cut", good.left(good.size() - 5)},
        {"page longer than the file", pageTooLong},
        {"negative page length", negativePage},
        {"record crossing its page", recordCrossesPage},
        {"string longer than its page", hugeString},
        {"negative page count", negativeCount},
    };
    // Each kind of damage must give the same error number and a message that names the file,
    // whichever part of the file is affected.
    for (const Case& c : cases) {
        makeFile(QStringLiteral("work/prJob.tmp"), c.bytes);
        QString message;
        // When only the last five bytes are cut, the first record is still whole, yet nothing may
        // be played. The page therefore has to be read and checked completely before its first
        // call reaches the sink.
        RecordingSink sink;
        EXPECT_EQ(jobtestError([&] { PlayPrintJob(jobPath(), sink); }, &message), PrintJobDamagedError) << c.name;
        EXPECT_TRUE(message.startsWith(QStringLiteral("Le fichier d'impression \"%1\" est endommagé").arg(jobPath())))
            << c.name << ": " << message.toStdString();
        // A damaged page reaches the sink not at all.
        EXPECT_TRUE(sink.calls.isEmpty()) << c.name;
    }
}

TEST_F(PrintJobFileTest, MissingJobFileIsFileNotFound)
{
    EXPECT_EQ(jobtestError([&] { ReadPrintJobFileHeader(jobPath()); }), platform::err::FileNotFound);
    EXPECT_EQ(jobtestError([] { ReopenPrintJob(); }), platform::err::FileNotFound);
    // The failed attempts, including the reopening for writing, must not create an empty job file.
    EXPECT_FALSE(QFile::exists(jobPath()));
}

TEST_F(PrintJobFileTest, IniPathReplacesTheLastFourCharacters)
{
    EXPECT_EQ(PrintJobIniPath(QStringLiteral("C:\\TEMP\\prJobCopy.tmp")), QStringLiteral("C:\\TEMP\\prJobCopy.ini"));
    // The last four characters are dropped whatever they are, with no search for a dot:
    // 01022021100000 loses its final 0000 and becomes 0102202110.ini.
    EXPECT_EQ(PrintJobIniPath(QStringLiteral("Impressions\\01022021100000")), QStringLiteral("Impressions\\0102202110.ini"));
}

TEST_F(PrintJobFileTest, TemporaryJobFilesLieInTheWorkingFolder)
{
    // The paths are ready as soon as the engine has started, before a job is opened, and each of
    // the five jobs has a file of its own.
    const PrintJobEngineState& engine = PrintJobEngine();
    const QDir work(path(QStringLiteral("work")));
    EXPECT_EQ(engine.JobPath, work.filePath("prJob.tmp"));
    EXPECT_EQ(engine.CopyJobFile, work.filePath("prJobCopy.tmp"));
    EXPECT_EQ(engine.DupliJobFile, work.filePath("prJobDupli.tmp"));
    EXPECT_EQ(engine.DummyJobFile, work.filePath("prJobDummy.tmp"));
    EXPECT_EQ(engine.ClotJobFile, work.filePath("prJobClot.tmp"));
}

} // namespace printjobtest
