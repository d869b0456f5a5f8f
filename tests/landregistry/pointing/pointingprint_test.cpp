// The pointing's print read back from its job: the totals block before the first section title
// whichever section comes first, entry rows and their amounts by section, wrapped labels pushing
// the next entry down, the page broken past row 60 without repeating the section title, and the
// subtitle.
#include "core/amounts/amounts.h"
#include "core/settings/amountsettings.h"
#include "landregistry/pointing/pointingprint.h"
#include "print/job/printjob.h"
#include "print/job/format/printjobwrap.h"
#include "print/layout/reportheaderentryno.h"
#include "tests/entry/postingdbfixture.h"
#include "tests/print/printjobfixture.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

// Makes an entry whose key, entry number and piece all come from one number; the print shows it on
// six digits, 12 as "000012". With statement and regul left at 0, the entry belongs to the section
// still to point.
kvb::PointingEntry pointingprintEntry(int noEcr, double amount, double statement = 0, double regul = 0,
                                      const QString& label = QStringLiteral("HYPO"))
{
    kvb::PointingEntry entry;
    entry.num = noEcr;
    entry.noEcr = noEcr;
    entry.date = QDate(2026, 1, 5);
    entry.piece = QStringLiteral("P%1").arg(noEcr);
    entry.label = label;
    entry.amount = amount;
    entry.statement = statement;
    entry.regul = regul;
    return entry;
}

class PointingPrintTest : public kvbtest::PostingDbTest {
protected:
    void SetUp() override
    {
        PostingDbTest::SetUp();
        kvbtest::StartPrintEngine(path(QStringLiteral("work")));
        // A fixed last entry number stands in for the lookup, so the print does not depend on what
        // the tables hold.
        kvb::InstallReportLastEntryNo([](const QString&, platform::db::Database) { return qint32(1); });
        data.title = "Pointage : 44210000 CONSERVATION DES HYPOTHEQUES";
        data.subtitle = "Bordereau : 31.01.2026";
        data.captions = {"En comptabilité", "Réel hypo au 31/01/2026", "Régularisations à passer",
                         "Ecritures restant à pointer"};
        data.totals.reste = {20, 0};
    }

    // Undoes the set-up in reverse order. The function installed for the entry number is taken
    // away, as it would otherwise stay in place for the tests that follow.
    void TearDown() override
    {
        kvb::InstallReportLastEntryNo(nullptr);
        kvbtest::StopPrintEngine();
        PostingDbTest::TearDown();
    }

    // Prints the sections from first to last, where 1 is the pointed entries and 2 those still to
    // point, and returns the calls played back. The number of pages is kept in a member for the
    // test to check. The job must be closed before it is played.
    QStringList print(int first, int last)
    {
        kvb::OpenPrintJob(data.title);
        pages = kvb::LayOutPointingPrint(data, first, last);
        kvb::ClosePrintJob();
        kvbtest::RecordingSink sink;
        kvb::PlayPrintJob(kvb::PrintJobEngine().JobPath, sink);
        return sink.calls;
    }

    // The top of the first text record holding exactly that text, -1 when none.
    static int topOf(const QStringList& calls, const QString& text, int from = 0)
    {
        // The text is escaped because captions such as "Total (A - B + C)" contain signs with a
        // meaning in a pattern. The closing bracket right after it makes the whole text match, and
        // the captured number is the top.
        const QRegularExpression pattern("^text \\d+,(\\d+),\\d+,\\d+ \\[" + QRegularExpression::escape(text) + "\\]");
        for (int i = from; i < calls.size(); ++i) {
            const QRegularExpressionMatch match = pattern.match(calls[i]);
            if (match.hasMatch())
                return match.captured(1).toInt();
        }
        return -1;
    }

    // Rows are 14 units high and row 0 is at 96, so row 12 is at 96 + 14 * 12 = 264.
    static qint32 rowTop(int row) { return 96 + 14 * row; }
    // Amounts are formatted with the current setting, so the expected texts hold whatever that
    // format is.
    static QString amount(double value) { return kvb::FormatNum(value, kvb::AmountFormat()); }

    kvb::PointingPrintData data;
    int pages = 0;
};

TEST_F(PointingPrintTest, TotalsBlockComesBeforeTheFirstSectionTitle)
{
    data.entries = {pointingprintEntry(12, -150, -148.5, 1.5), pointingprintEntry(13, -300, -300, 0),
                    pointingprintEntry(14, -20)};
    // The first title is on row 10 whichever section it belongs to, and its entries start two rows
    // lower. With both sections, the entries on rows 12 and 13 are followed by their totals on row
    // 15, the second title on row 18 and its entry on row 20.
    const struct {
        const char* name;
        int first, last;
        QList<std::pair<const char*, int>> rows; // a text and the row it is printed on, -1 absent
    } cases[] = {
        {"both",
         1,
         2,
         {{"ECRITURE(S) POINTEE(S)", 10}, {"000012", 12}, {"000013", 13}, {"ECRITURE(S) NON-POINTEE(S)", 18},
          {"000014", 20}}},
        {"still to point alone", 2, 2, {{"ECRITURE(S) NON-POINTEE(S)", 10}, {"000014", 12}, {"000012", -1}}},
        {"pointed alone", 1, 1, {{"ECRITURE(S) POINTEE(S)", 10}, {"000014", -1}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QStringList calls = print(c.first, c.last);
        EXPECT_EQ(pages, 1);
        // The four lines of the totals block stay on rows 2, 4, 6 and 8 in all three cases.
        EXPECT_EQ(topOf(calls, "En comptabilité"), rowTop(2));
        EXPECT_EQ(topOf(calls, "  (A)"), rowTop(4));
        EXPECT_EQ(topOf(calls, "  (C)"), rowTop(6));
        EXPECT_EQ(topOf(calls, "Total (A - B + C)"), rowTop(8));
        for (const auto& [text, row] : c.rows)
            EXPECT_EQ(topOf(calls, text), row < 0 ? -1 : rowTop(row)) << text;
    }
}

TEST_F(PointingPrintTest, PointedEntriesShowTheirStatementAndOnlyARealRegularisation)
{
    data.entries = {pointingprintEntry(12, -150, -148.5, 1.5), pointingprintEntry(13, -300, -300, 0)};
    const QStringList calls = print(1, 1);
    const QString rows = calls.join('\n');
    // A cell reaches from the top of its row to the top of the next one, so this one is
    // 10,264,47,278.
    EXPECT_TRUE(rows.contains(QString("text 10,%1,47,%2 [000012] 0").arg(rowTop(12)).arg(rowTop(13))));
    EXPECT_TRUE(rows.contains(QString("text 50,%1,105,%2 [05.01.2026] 1").arg(rowTop(12)).arg(rowTop(13))));
    EXPECT_TRUE(rows.contains(QString("text 583,%1,718,%2 [%3] 2").arg(rowTop(12)).arg(rowTop(13)).arg(amount(1.5))));
    // Entry 13 agrees with its statement, so its regularisation cell is not printed at all, not
    // even as a zero.
    EXPECT_FALSE(rows.contains(QString("text 583,%1,").arg(rowTop(13)))) << "no regularisation on the exact one";
    // The section's totals one row below its entries, under their rules.
    EXPECT_TRUE(rows.contains(QString("text 407,%1,492,%2 [%3] 2").arg(rowTop(15)).arg(rowTop(16)).arg(amount(-450))));
    EXPECT_TRUE(rows.contains(QString("text 495,%1,580,%2 [%3] 2").arg(rowTop(15)).arg(rowTop(16)).arg(amount(-448.5))));
    EXPECT_TRUE(rows.contains(QString("line 404,%1,718,%1").arg(rowTop(15) - 3)));
    EXPECT_EQ(calls.filter(QRegularExpression("font Arial 8 b1 i0 u1")).size(), 1) << "the section title";
}

TEST_F(PointingPrintTest, ALongLabelPushesTheNextEntryDown)
{
    QString label;
    // Thirty words of 11 characters make 330, far more than the label column can hold on one line.
    for (int i = 0; i < 30; ++i)
        label += QStringLiteral("HYPOTHEQUE ");
    data.entries = {pointingprintEntry(14, -20, 0, 0, label), pointingprintEntry(15, -30)};
    // The wrap is measured with this font, so it has to be the one the label is printed in;
    // another would give another number of lines.
    kvb::SetPrintJobMeasureFont("Arial", 8, false, false, false, false);
    QString wrapped;
    // The number of lines is computed and not written down, since it depends on the width of the
    // letters. At least two are required, or the test would prove nothing.
    const int lines = kvb::WrapPrintText(label, wrapped, 223, false);
    ASSERT_GE(lines, 2);
    const QStringList calls = print(2, 2);
    // The label's cell grows to cover all its lines, and the next entry starts on the first row
    // below it, at 12 + lines.
    EXPECT_TRUE(calls.join('\n').contains(QString("text 166,%1,404,%2 [").arg(rowTop(12)).arg(rowTop(12 + lines))));
    EXPECT_EQ(topOf(calls, "000015"), rowTop(12 + lines));
}

TEST_F(PointingPrintTest, PastRow60TheNextEntryStartsANewPageWithItsHeadings)
{
    // From row 12 on, the 49th entry takes row 12 + 48 = 60, the last one allowed, so the 50th is
    // alone on the second page.
    for (int i = 1; i <= 50; ++i)
        data.entries.push_back(pointingprintEntry(i, -1));
    const QStringList calls = print(2, 2);
    EXPECT_EQ(pages, 2);
    const int secondPage = int(calls.indexOf("page 2"));
    ASSERT_GT(secondPage, 0);
    EXPECT_EQ(topOf(calls, "000049"), rowTop(60));
    // The search starts at the record that opens page 2. From the beginning it would find the
    // headings and the title of the first page, and the checks below would say nothing about the
    // second.
    EXPECT_EQ(topOf(calls, "000050", secondPage), rowTop(2));
    EXPECT_GE(topOf(calls, "LIBELLE", secondPage), 0) << "the column headings again";
    EXPECT_EQ(topOf(calls, "ECRITURE(S) NON-POINTEE(S)", secondPage), -1);
}

TEST(PointingPrintSubtitle, StatementDateAndLimit)
{
    // The statement date is taken from the end of the caption and written with dots. The limit is
    // added only when it is a real date; an empty or unreadable one leaves the subtitle without
    // that part.
    const struct {
        const char* caption;
        const char* limit;
        const char* subtitle;
    } cases[] = {
        {"Réel hypo au 31/01/2026", "", "Bordereau : 31.01.2026"},
        {"Réel hypo au 31/01/2026", "15/01/2026", "Bordereau : 31.01.2026 - Limite chronologique : 15.01.2026"},
        {"Réel hypo au 31/01/2026", "pas une date", "Bordereau : 31.01.2026"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(kvb::PointingPrintSubtitle(QString::fromUtf8(c.caption), c.limit), QString::fromUtf8(c.subtitle));
}

} // namespace
