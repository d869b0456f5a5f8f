/*
 * Draws report headers into a one-page print job and compares the records played back, at two
 * levels. DrawReportHeader receives its texts from the test, which isolates the layout, while
 * PrintReportHeader looks up the office, the date and the entry number itself. The entry number
 * comes through an installed function, replaced here by one that notes its arguments and gives a
 * preset answer. Header settings and that function are global, so the fixture resets them before
 * and after each test.
 */
#include "print/job/printjob.h"
#include "print/job/printjobstate.h"
#include "print/layout/reportheader.h"
#include "print/layout/reportheaderentryno.h"
#include "print/layout/reportheaderstate.h"
#include "tests/core/maindbfixture.h"
#include "tests/print/printjobfixture.h"

#include <functional>

// A namespace of its own: the test program is built in batches of files.
namespace reportheadertest {

using kvb::Pref;

// What the entry numbering was asked, and what it answers.
struct EntryNoCall {
    QString dateBound;
    platform::db::Database db;
};
// Kept at namespace scope because the installed function is a free function with no access to the
// fixture. SetUp empties the list and restores the answer to 987, so counts start from zero in
// each test.
std::vector<EntryNoCall> entryNoCalls;
qint32 entryNoAnswer = 0;

qint32 recordEntryNo(const QString& dateBound, platform::db::Database db)
{
    entryNoCalls.push_back({dateBound, db});
    return entryNoAnswer;
}

// The portrait header with date and entry number, in the order it is written. The drawn and the
// printed paths must both give exactly this list, so a change of layout has to be made here once
// for both.
const QStringList standardHeader = {
    "color 0",
    "font Arial 5 b0 i0 u0",
    "text 12,52,72,72 [TALVO COMPTA\r\nVersion 6.0] 1",
    "font Arial 8 b1 i0 u0",
    "text 12,12,412,28 [ETUDE MARTIN] 0",
    "text 665,12,735,28 [Page 3] 2",
    "font Arial 8 b0 i0 u0",
    "text 465,12,665,28 [Edité le 05.03.2024 à 09:07:30] 2",
    "font Arial 8 b1 i0 u0",
    "frame 10,28,735,68",
    "text 12,33,735,49 [GRAND LIVRE] 1",
    "font Arial 8 b0 i0 u0",
    "text 12,49,735,65 [Du 01/01/2024 au 31/03/2024] 1",
    "text 637,33,735,49 [Date :   15/03/2024] 0",
    "text 637,49,735,65 [Ecriture : 000987] 0",
};

class ReportHeaderTest : public kvbtest::MainDbTest {
protected:
    void SetUp() override
    {
        MainDbTest::SetUp();
        kvbtest::StartPrintEngine(path(QStringLiteral("work")));
        // Offset, report date and office mode outlive a test, so they start from their defaults
        // here; a leftover offset would move all the expected positions.
        kvb::ReportHeaderValues() = kvb::ReportHeaderState{};
        entryNoCalls.clear();
        entryNoAnswer = 987;
        kvb::InstallReportLastEntryNo(recordEntryNo);
    }

    void TearDown() override
    {
        // The function is uninstalled and the state reset before the engine and the database go
        // away, so nothing of this test is left to the next one.
        kvb::InstallReportLastEntryNo(nullptr);
        kvb::ReportHeaderValues() = kvb::ReportHeaderState{};
        kvbtest::StopPrintEngine();
        MainDbTest::TearDown();
    }

    // The records that drawing writes on one page of a new job, as its player gives them back.
    QStringList recordsOf(qint16 orientation, bool archive, const std::function<void()>& draw)
    {
        kvb::OpenPrintJob(QStringLiteral("Etat"));
        // Orientation and start time are set after the job is opened and before its page is, so
        // the page is drawn with both. The fixed time makes the stamp repeatable: 5 March 2024,
        // 9:07:30 prints as "05.03.2024 à 09:07:30".
        kvb::PrintJobEngine().PageOrientation = orientation;
        kvb::PrintJobEngine().JobStartTime = QDateTime(QDate(2024, 3, 5), QTime(9, 7, 30));
        kvb::NewPrintPage();
        // Archive mode is on only while draw runs and is switched off at once, since the flag is
        // global and would change the next drawing.
        kvb::ArchiveCapture().ArchiveCaptureMode = archive;
        draw();
        kvb::ArchiveCapture().ArchiveCaptureMode = false;
        kvb::EndPrintPage();
        kvb::ClosePrintJob();
        kvbtest::RecordingSink sink;
        kvb::PlayPrintJob(kvb::PrintJobEngine().JobPath, sink);
        // Leaves out the first and last played calls, which do not come from draw.
        return sink.calls.mid(1, sink.calls.size() - 2);
    }

    QStringList drawn(qint16 orientation, bool archive, const QString& dateText, const QString& entryNoText,
                      bool showDate, qint16 lastEntryMode, qint16 page = 3)
    {
        return recordsOf(orientation, archive, [&] {
            kvb::DrawReportHeader(QStringLiteral("GRAND LIVRE"), QStringLiteral("Du 01/01/2024 au 31/03/2024"), page,
                                  QStringLiteral("ETUDE MARTIN"), dateText, entryNoText, showDate, lastEntryMode);
        });
    }

    QStringList printed(bool showDate, qint16 lastEntryMode, platform::db::Database from = {})
    {
        // Always portrait and page 3, to match the standard header. Without a database argument,
        // from is a Database that is not open, and the values come from the installed main
        // database.
        return recordsOf(1, false, [&] {
            kvb::PrintReportHeader(QStringLiteral("GRAND LIVRE"), QStringLiteral("Du 01/01/2024 au 31/03/2024"), 3,
                                   showDate, lastEntryMode, from);
        });
    }
};

TEST_F(ReportHeaderTest, PortraitHeaderWritesItsRecordsInOrder)
{
    EXPECT_EQ(drawn(1, false, "15/03/2024", "000987", true, 0), standardHeader);
}

// The last-entry mode decides where the number goes: 0 puts it at the right under the date, -1 on
// a line of its own under the title, and 2 in both places. Hiding the date also hides the number
// at the right.
TEST_F(ReportHeaderTest, LayoutFollowsOrientationModeAndEntryNumber)
{
    struct Case {
        const char* name;
        qint16 orientation;
        bool archive;
        QString dateText;
        QString entryNoText;
        bool showDate;
        qint16 lastEntryMode;
        qint16 page;
        QStringList present;
        QStringList absent;
    };
    // Expected shifts: landscape moves the right edge from 735 to 975, so right-hand boxes move by
    // 240. Archive moves the left edge by 50, from 12 to 62, and uses Arial 7 instead of 8. The
    // extra number line pushes the period from 49 to 65 and the frame's bottom from 68 to 80. A
    // text that is no date drops only the date line, "5/3/24" is printed as 05/03/2024, and an
    // empty entry number writes no line at all.
    const Case cases[] = {
        {"landscape", 2, false, "15/03/2024", "000987", true, 0, 3,
         {"text 905,12,975,28 [Page 3] 2", "text 705,12,905,28 [Edité le 05.03.2024 à 09:07:30] 2",
          "frame 10,28,975,68", "text 12,33,975,49 [GRAND LIVRE] 1", "text 877,33,975,49 [Date :   15/03/2024] 0",
          "text 877,49,975,65 [Ecriture : 000987] 0"},
         {}},
        {"archive", 1, true, "15/03/2024", "000987", true, 0, 3,
         {"text 62,52,122,72 [TALVO COMPTA\r\nVersion 6.0] 1", "font Arial 7 b1 i0 u0",
          "text 62,12,462,28 [ETUDE MARTIN] 0", "frame 60,28,735,68", "font Arial 7 b0 i0 u0",
          "text 62,49,735,65 [Du 01/01/2024 au 31/03/2024] 1"},
         {"text 465,12,665,28 [Edité le 05.03.2024 à 09:07:30] 2", "font Arial 8 b1 i0 u0"}},
        {"dashboard", 1, false, "15/03/2024", "000987", true, -1, 3,
         {"frame 10,28,735,80", "text 12,49,735,65 [N° dernière écriture : 000987] 1",
          "text 12,65,735,81 [Du 01/01/2024 au 31/03/2024] 1", "text 637,33,735,49 [Date :   15/03/2024] 0"},
         {"text 637,49,735,65 [Ecriture : 000987] 0"}},
        {"both numbers", 1, false, "15/03/2024", "000987", true, 2, 3,
         {"frame 10,28,735,80", "text 12,49,735,65 [N° dernière écriture : 000987] 1",
          "text 12,65,735,81 [Du 01/01/2024 au 31/03/2024] 1", "text 637,49,735,65 [Ecriture : 000987] 0"},
         {}},
        {"no date", 1, false, "15/03/2024", "000987", false, 0, 12,
         {"text 665,12,735,28 [Page 12] 2", "text 12,49,735,65 [Du 01/01/2024 au 31/03/2024] 1"},
         {"text 637,33,735,49 [Date :   15/03/2024] 0", "text 637,49,735,65 [Ecriture : 000987] 0"}},
        {"date not a date", 1, false, "pas de date", "000987", true, 0, 3,
         {"text 637,49,735,65 [Ecriture : 000987] 0"},
         {"text 637,33,735,49 [Date :   pas de date] 0"}},
        {"short date", 1, false, "5/3/24", "", true, 0, 3,
         {"text 637,33,735,49 [Date :   05/03/2024] 0"},
         {"text 637,49,735,65 [Ecriture : ] 0"}},
    };
    for (const Case& c : cases) {
        const QStringList records =
            drawn(c.orientation, c.archive, c.dateText, c.entryNoText, c.showDate, c.lastEntryMode, c.page);
        for (const QString& record : c.present)
            EXPECT_TRUE(records.contains(record)) << c.name << ": " << record.toStdString();
        for (const QString& record : c.absent)
            EXPECT_FALSE(records.contains(record)) << c.name << ": " << record.toStdString();
        EXPECT_EQ(records.last().left(4), QStringLiteral("text")) << c.name;
        // Whatever the layout, the last font set is the regular one, so text drawn after the
        // header does not inherit the bold of the title.
        EXPECT_EQ(records.filter(QStringLiteral("font")).last(),
                  QStringLiteral("font Arial %1 b0 i0 u0").arg(c.archive ? 7 : 8))
            << c.name;
    }
}

TEST_F(ReportHeaderTest, TopOffsetMovesTheBlockAndZeroBecomesTen)
{
    drawn(1, false, "15/03/2024", "000987", true, 0);
    // An offset of zero is replaced by 10, and the replacement is stored back in the shared state.
    EXPECT_EQ(kvb::ReportHeaderValues().HeaderTopOffset, 10);

    // Against the default of 10 everything moves down by 290: the version text from 52 to 342, the
    // frame from 28 to 318, the entry number from 49 to 339.
    kvb::ReportHeaderValues().HeaderTopOffset = 300;
    const QStringList records = drawn(1, false, "15/03/2024", "000987", true, 0);
    EXPECT_EQ(kvb::ReportHeaderValues().HeaderTopOffset, 300);
    EXPECT_TRUE(records.contains("text 12,342,72,362 [TALVO COMPTA\r\nVersion 6.0] 1"));
    EXPECT_TRUE(records.contains("frame 10,318,735,358"));
    EXPECT_TRUE(records.contains("text 637,339,735,355 [Ecriture : 000987] 0"));
}

TEST_F(ReportHeaderTest, PrintedHeaderReadsTheOpenDatabase)
{
    PutPref(db, Pref::IntituleEtude, "ETUDE MARTIN");
    PutPref(db, Pref::DateComptable, "15/03/2024");
    PutPref(db, Pref::Crpcen, "44012");
    // Different from the accounting date on purpose: the header must print 15/03/2024, while this
    // date may only show up as the bound given to the entry numbering.
    kvb::ReportHeaderValues().ReportDate = "29/02/2024";

    EXPECT_EQ(printed(true, 0), standardHeader);
    ASSERT_EQ(entryNoCalls.size(), 1u);
    // Mode 0 asks for the number without a date bound, and the database handed on is the unopened
    // default.
    EXPECT_EQ(entryNoCalls[0].dateBound, QString());
    EXPECT_FALSE(entryNoCalls[0].db.IsOpen());

    entryNoAnswer = 42;
    // Mode -1 passes the report date as the bound. The answer 42 is padded with zeros to six
    // digits.
    const QStringList dated = printed(true, -1);
    ASSERT_EQ(entryNoCalls.size(), 2u);
    EXPECT_EQ(entryNoCalls[1].dateBound, QStringLiteral("29/02/2024"));
    EXPECT_TRUE(dated.contains("text 12,49,735,65 [N° dernière écriture : 000042] 1"));
    EXPECT_TRUE(dated.contains("frame 10,28,735,80"));

    // In multi-office mode the office code follows the name in parentheses.
    kvb::ReportHeaderValues().MultiOfficeMode = true;
    EXPECT_TRUE(printed(false, 0).contains("text 12,12,412,28 [ETUDE MARTIN (44012)] 0"));
}

TEST_F(ReportHeaderTest, PrintedHeaderReadsAnotherYearsDatabase)
{
    platform::db::Database closed = CreateAccountingDb(QStringLiteral("data/ANT/2023/KVB.MDB"));
    PutPref(closed, Pref::DateComptable, "31/12/2023");
    PutPref(closed, Pref::Crpcen, "44012");
    kvb::ReportHeaderValues().MultiOfficeMode = true;
    // Seven digits, one more than the header shows: only the last six are kept, so 1234567 prints
    // as 234567.
    entryNoAnswer = 1234567;

    const QStringList records = printed(true, 5, closed);
    ASSERT_EQ(entryNoCalls.size(), 1u);
    // The database given by the caller must also reach the entry numbering, or the number could
    // come from another year than the date.
    EXPECT_TRUE(entryNoCalls[0].db == closed);
    // No office name was stored in this test, so the code is preceded by an empty name and the
    // separating blank.
    EXPECT_TRUE(records.contains("text 12,12,412,28 [ (44012)] 0"));
    EXPECT_TRUE(records.contains("text 637,33,735,49 [Date :   31/12/2023] 0"));
    EXPECT_TRUE(records.contains("text 12,49,735,65 [N° dernière écriture : 234567] 1"));
    // Mode 5 prints the number in both places, as mode 2 does.
    EXPECT_TRUE(records.contains("text 637,49,735,65 [Ecriture : 234567] 0"));
}

} // namespace reportheadertest
