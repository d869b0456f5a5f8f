// "Liste des écritures pointées": the statements' lines read back from the archived reconciliation
// prints, the page rules of the list, and a period without any statement.
#include "tasks/auditfile/documents/pointedentrieslist.h"
#include "tests/support/dialogscript.h"
#include "tests/support/qstringprint.h"
#include "tests/tasks/auditfile/auditfixture.h"

namespace {

// Checks the pointed-entries list from the raw text of a table up to the printed pages.
// PointedStatementText turns the table extracted from a print into a dated block, PointedListLines
// splits such blocks into lines, and PrintPointedListLines lays the lines out;
// PrintPointedEntriesList does the whole work for a period from the archived prints. The drawing
// calls need an open print job, and the tests close it before reading the pages back from its
// file.
class PointedEntriesListTest : public kvbtest::AuditTest {
protected:
    void SetUp() override
    {
        AuditTest::SetUp();
        addJournal(QStringLiteral("05"), QStringLiteral("512000"), QStringLiteral("BANQUE CDC"), 100);
    }

    static QStringList entry(const char* piece)
    {
        // Seven cells, the same number as the tab-separated entries built for the page rules; only
        // the piece varies, so it identifies the entry in the output.
        return {QString::fromLatin1(piece), "04.03.2026", "300,00", "000012", "4110-000001 DUPONT", "300,00", "VIREMENT"};
    }

    // The pages each line of the list lands on, as "page:first cell" for the headings.
    QStringList headingsByPage()
    {
        kvbtest::RecordingSink sink;
        // Replays the closed job's file into a sink that notes each call as text; the page numbers
        // are recovered from those notes.
        kvb::PlayPrintJob(kvb::PrintJobEngine().JobPath, sink);
        QStringList found;
        QString page;
        for (const QString& call : sink.calls) {
            // A page call comes before the texts of its page, so the last number seen is the page
            // of a heading. The heading itself is what stands between the first "[" and the next
            // "]".
            if (call.startsWith(QLatin1String("page ")))
                page = call.mid(5);
            else if (call.contains(QLatin1String("[RELEVE DU")))
                found << page + u':' + call.section(u'[', 1).section(u']', 0, 0);
        }
        return found;
    }
};

TEST_F(PointedEntriesListTest, AStatementsTextDropsTheTableTitles)
{
    const QDate statement(2026, 3, 15);
    // The first line is taken as the column titles, and a later line equal to it is dropped too.
    // The dated heading is added only if an entry remains: titles alone, or a single line without
    // an end, give an empty text.
    const struct {
        const char* extracted;
        const char* text;
    } cases[] = {
        {"PIECE\tDATE\r\nL1\tx\r\nL2\ty\r\n", "RELEVE DU 15.03.2026\r\nL1\tx\r\nL2\ty\r\n"},
        {"PIECE\tDATE\r\n", ""},
        // A print of two pages: the second page's titles are left out too.
        {"PIECE\tDATE\tTOTAL PIECE\r\nL1\tx\r\nPIECE\tDATE\tTOTAL PIECE\r\nL2\ty\r\n", "RELEVE DU 15.03.2026\r\nL1\tx\r\nL2\ty\r\n"},
        {"", ""},
        {"pas de fin de ligne", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(kvb::PointedStatementText(QString::fromLatin1(c.extracted), statement), QString::fromLatin1(c.text)) << c.extracted;
    // The blank line between A and B and the one after the last line end are both dropped, so
    // neither takes up a row of the list.
    EXPECT_EQ(kvb::PointedListLines(QStringLiteral("RELEVE DU 15.03.2026\r\nA\r\n\r\nB\r\n")),
              (QStringList{"RELEVE DU 15.03.2026", "A", "B"}));
}

TEST_F(PointedEntriesListTest, AHeadingBelowRowSixtyStartsANewPageAnEntryOnlyBelowSixtyFive)
{
    // Rows run from 2 (under the column titles); a heading after n entries falls on row n + 3.
    const struct {
        // The number of entries between the two headings: with 57 the second one falls on row 57 +
        // 3 = 60, the last row allowed to a heading.
        int before;
        QStringList pages;
    } cases[] = {
        {57, {"1:RELEVE DU 01.03.2026", "1:RELEVE DU 02.03.2026"}}, // the second heading on row 60
        {58, {"1:RELEVE DU 01.03.2026", "2:RELEVE DU 02.03.2026"}}, // row 61
    };
    for (const auto& c : cases) {
        QStringList lines{"RELEVE DU 01.03.2026"};
        for (int i = 0; i < c.before; ++i)
            lines << QStringLiteral("P%1\t\t\t\t\t\t").arg(i);
        // An entry follows the second heading, so the heading is not the end of the list.
        lines << "RELEVE DU 02.03.2026" << "X\t\t\t\t\t\t";
        kvb::OpenPrintJob(QStringLiteral("Liste"));
        // Starts at zero and is advanced by the printing through a reference; afterwards it holds
        // the number of the last page.
        int page = 0;
        kvb::PrintPointedListLines(lines, QStringLiteral("Liste"), QStringLiteral("Journal 05"), page);
        kvb::ClosePrintJob();
        EXPECT_EQ(headingsByPage(), c.pages) << c.before;
    }
    // Entries alone fill a page to row 65: 64 of them on one page, the 65th on the next.
    for (const auto& [entries, pages] : {std::pair{64, 1}, std::pair{65, 2}}) {
        // No heading here, so the stricter limit of headings plays no part: rows 2 to 65 hold 65 -
        // 2 + 1 = 64 entries.
        QStringList lines;
        for (int i = 0; i < entries; ++i)
            lines << QStringLiteral("P%1\t\t\t\t\t\t").arg(i);
        kvb::OpenPrintJob(QStringLiteral("Liste"));
        int page = 0;
        kvb::PrintPointedListLines(lines, QStringLiteral("Liste"), QString(), page);
        kvb::ClosePrintJob();
        EXPECT_EQ(jobPages(), pages) << entries;
        // The counter handed back must agree with the pages really in the job.
        EXPECT_EQ(page, pages);
    }
}

TEST_F(PointedEntriesListTest, TwoStatementsOfAJournalFollowEachOtherFromTheirArchivedPrints)
{
    addStatement(1, QStringLiteral("05"), QDate(2026, 2, 28), QDate(2026, 2, 27));
    addStatement(2, QStringLiteral("05"), QDate(2026, 3, 31), QDate(2026, 3, 30));
    addStatement(3, QStringLiteral("05"), QDate(2026, 4, 10), QDate(2026, 4, 9)); // after the period
    // The first page holds no pointed table and must add nothing to the list.
    archiveJob(kvb::ArchivedReconciliationPath(1), {textPage("ETAT"), pointedPage({entry("L0000001")})});
    archiveJob(kvb::ArchivedReconciliationPath(2), {pointedPage({entry("L0000002"), entry("R0000003")})});
    archiveJob(kvb::ArchivedReconciliationPath(3), {pointedPage({entry("L0000009")})});

    kvb::OpenPrintJob(QStringLiteral("Inspection"));
    EXPECT_TRUE(kvb::PrintPointedEntriesList(QStringLiteral("01/01/2026"), QStringLiteral("31/03/2026")));
    kvb::ClosePrintJob();

    const QStringList texts = jobTexts();
    QStringList listed;
    for (const QString& text : texts) {
        // Keeps the headings and the piece numbers and drops titles and other cells, so that the
        // order of statements and entries can be compared. The headings show the statement date,
        // 27 February, and not the pointing date of the 28th.
        if (text.startsWith(QLatin1String("RELEVE")) || text.startsWith(QLatin1String("L000")) || text.startsWith(QLatin1String("R000")))
            listed << text;
    }
    EXPECT_EQ(listed, (QStringList{"RELEVE DU 27.02.2026", "L0000001", "RELEVE DU 30.03.2026", "L0000002", "R0000003"}))
        << listed.join(u'|').toStdString();
    EXPECT_TRUE(texts.contains(QStringLiteral("Liste des écritures pointées du 01/01/2026 au 31/03/2026")));
    EXPECT_TRUE(texts.contains(QStringLiteral("Journal 05 - 512000 BANQUE CDC")));
    EXPECT_TRUE(texts.contains(QStringLiteral("4110-000001 DUPONT")));
    // Two headings and three entries share a page: a new statement does not start a new one.
    EXPECT_EQ(jobPages(), 1);
}

TEST_F(PointedEntriesListTest, NoStatementInThePeriodPrintsNothing)
{
    // Pointed on the day before the period begins.
    addStatement(1, QStringLiteral("05"), QDate(2025, 12, 31), QDate(2025, 12, 30));
    kvb::OpenPrintJob(QStringLiteral("Inspection"));
    EXPECT_FALSE(kvb::PrintPointedEntriesList(QStringLiteral("01/01/2026"), QStringLiteral("31/03/2026")));
    // A date that cannot be read gives the same answer as a period without statement.
    EXPECT_FALSE(kvb::PrintPointedEntriesList(QStringLiteral("pas une date"), QStringLiteral("31/03/2026")));
    kvb::ClosePrintJob();
    EXPECT_EQ(jobPages(), 0);
}

TEST_F(PointedEntriesListTest, AStatementWhosePrintIsGoneOrHoldsNoPointedLineAddsNoPage)
{
    addStatement(1, QStringLiteral("05"), QDate(2026, 2, 28), QDate(2026, 2, 27));
    addStatement(2, QStringLiteral("05"), QDate(2026, 3, 31), QDate(2026, 3, 30));
    // This print has the table without entries, while statement 1 has no archived print at all,
    // which brings up the message answered below.
    archiveJob(kvb::ArchivedReconciliationPath(2), {pointedPage({})});
    kvb::OpenPrintJob(QStringLiteral("Inspection"));
    {
        kvbtest::DialogScript dialogs;
        dialogs.AnswerMsgBox(platform::ui::vbOK, "n'existe pas.");
        // True says that statements were found in the period, not that a page was drawn; the page
        // count below is still zero.
        EXPECT_TRUE(kvb::PrintPointedEntriesList(QStringLiteral("01/01/2026"), QStringLiteral("31/03/2026")));
    }
    kvb::ClosePrintJob();
    EXPECT_EQ(jobPages(), 0);
}

} // namespace
