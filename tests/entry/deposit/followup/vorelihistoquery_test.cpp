// The history's query by view and filters, the rows as shown, and its print.
#include "entry/deposit/followup/vorelihistoprint.h"
#include "entry/deposit/followup/vorelihistoquery.h"
#include "print/job/printjob.h"
#include "print/job/format/printjobplayer.h"
#include "print/layout/reportheaderentryno.h"
#include "tests/entry/deposit/followup/vorelihistofixture.h"
#include "tests/print/printjobfixture.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

using kvb::VoreliHistoFilter;

// Reads the follow-up history through VoreliHistoSql and ReadVoreliHistoRows and compares each row
// as one string of day, title, action and date or reason, joined by bars. The same filter feeds
// the query and the reading, in the chronological view or in the view by account. The printing
// tests turn the same queries into a print job and replay its pages as text.
QString shown(const kvb::VoreliHistoRow& row)
{
    return QStringList{row.dateCloj.toString("dd/MM"), row.lib, kvb::VoreliHistoActionText(row.action),
                       kvb::VoreliHistoDateReason(row)}
        .join('|');
}

class VoreliHistoQueryTest : public kvbtest::VoreliHistoTest {
protected:
    // Runs a filter the way the window does, query first and rows next; the mode and the view must
    // be passed to both steps. The caption is handed back only when a caller asks for it.
    QStringList rows(const VoreliHistoFilter& filter, QString* caption = nullptr)
    {
        const kvb::VoreliHistoQuery query = kvb::VoreliHistoSql(filter);
        if (caption != nullptr)
            *caption = query.caption;
        QStringList lines;
        for (const kvb::VoreliHistoRow& row : kvb::ReadVoreliHistoRows(query, filter.mode, filter.byAccount))
            lines << shown(row);
        return lines;
    }
};

// A filter left at its defaults selects the moves to the new deposit account, so the tests on
// dormant accounts have to set the mode.
VoreliHistoFilter dormant()
{
    VoreliHistoFilter filter;
    filter.mode = kvb::vorelihistomode::Dormant;
    return filter;
}

TEST_F(VoreliHistoQueryTest, ChronologicalFiltersPickTheirRows)
{
    // Each case starts from the default dormant filter and changes only what its function sets.
    struct Case {
        const char* name;
        std::function<void(VoreliHistoFilter&)> set;
        QString caption;
        QStringList rows;
    };
    // The four rows of the history in date order. A postponement to a date has no action text and
    // shows its date and reason instead; one until later without a reason says so.
    const QString dupont = "10/05|DUPONT|Transféré au DO|";
    const QString martinLater = "10/05|MARTIN PAUL|Reporté à plus tard|Motif non précisé";
    const QString durand = "11/05|DURAND||01/06/2026 - ATTENTE ACTE";
    const QString martinNext = "12/05|MARTIN PAUL|Reporté au lendemain|";
    // A postponement to a date has no switch of its own, so DURAND stays whichever actions are
    // hidden. Both ends of a period are included, and a single day overrides a starting date
    // already set. The caption names the dates and the actions but not the reason searched for.
    const Case cases[] = {
        {"everything", [](VoreliHistoFilter&) {}, "Tout", {dupont, martinLater, durand, martinNext}},
        {"transfers hidden, postponements to a date still shown",
         [](VoreliHistoFilter& f) { f.transferred = false; },
         "Tout - Réporté au lendemain + Réporté à plus tard",
         {martinLater, durand, martinNext}},
        {"only the transfers", [](VoreliHistoFilter& f) { f.nextDay = f.later = false; }, "Tout - Transféré au DO",
         {dupont, durand}},
        {"from a day", [](VoreliHistoFilter& f) { f.from = "11/05/2026"; }, "A partir du 11/05/2026", {durand, martinNext}},
        {"up to a day", [](VoreliHistoFilter& f) { f.to = "10/05/2026"; }, "Jusqu'au 10/05/2026", {dupont, martinLater}},
        {"a period", [](VoreliHistoFilter& f) { f.from = "11/05/2026", f.to = "11/05/2026"; },
         "A partir du 11/05/2026 Jusqu'au 11/05/2026", {durand}},
        {"one day replaces the period",
         [](VoreliHistoFilter& f) { f.from = "11/05/2026", f.oneDay = true, f.day = "12/05/2026"; }, "Journée du 12/05/2026",
         {martinNext}},
        {"the day after the last one", [](VoreliHistoFilter& f) { f.oneDay = true, f.day = "13/05/2026"; },
         "Journée du 13/05/2026", {}},
        {"a reason", [](VoreliHistoFilter& f) { f.reason = "ACTE"; }, "Tout", {durand}},
        {"a star in the reason is no wildcard", [](VoreliHistoFilter& f) { f.reason = "A*E"; }, "Tout", {}},
    };
    for (const Case& c : cases) {
        VoreliHistoFilter filter = dormant();
        c.set(filter);
        QString caption;
        EXPECT_EQ(rows(filter, &caption), c.rows) << c.name;
        EXPECT_EQ(caption, c.caption) << c.name;
    }
}

TEST_F(VoreliHistoQueryTest, TheMovesToTheNewDepositAccountAreTheirOwnHistory)
{
    // The default filter leaves out every dormant action and keeps only the row with action 101.
    EXPECT_EQ(rows(VoreliHistoFilter{}), QStringList{"12/05|DUPONT SUCCESSION|Transfert anc/nv DO|"});
    VoreliHistoFilter byAccount;
    byAccount.byAccount = true;
    // The view by account has no day to show, hence the empty first part.
    EXPECT_EQ(rows(byAccount), QStringList{"|DUPONT SUCCESSION|Transfert anc/nv DO|"});
}

TEST_F(VoreliHistoQueryTest, TheViewByAccountShowsEachAccountsLastAction)
{
    VoreliHistoFilter filter = dormant();
    filter.byAccount = true;
    // Starts with a value so that the check below proves it was emptied.
    QString caption = "x";
    EXPECT_EQ(rows(filter, &caption),
              (QStringList{"|DUPONT|Transféré au DO|", "|DURAND||01/06/2026 - ATTENTE ACTE", "|MARTIN PAUL|Reporté au lendemain|"}));
    EXPECT_TRUE(caption.isEmpty());
    // An account listed for an older action still shows its last one.
    filter.nextDay = false;
    // MARTIN PAUL is still selected by his row of the 10th, postponed until later, but the row
    // shown is that of the 12th.
    EXPECT_EQ(rows(filter).last(), "|MARTIN PAUL|Reporté au lendemain|");
    const QList<kvb::VoreliHistoRow> read = kvb::ReadVoreliHistoRows(kvb::VoreliHistoSql(filter), filter.mode, true);
    // DURAND is second in title order; his credit of 250 less his debit of 50 gives 200.
    EXPECT_DOUBLE_EQ(read.at(1).balance(), 200) << "the totals of the last history row";
    EXPECT_EQ(read.at(1).code, "4110-000124");
}

TEST_F(VoreliHistoQueryTest, AnEmptyHistoryHasNoSpan)
{
    kvb::VoreliHistoSpan span = kvb::ReadVoreliHistoSpan();
    // The span covers the whole table, from the first closing day to the last, whatever the
    // action.
    EXPECT_FALSE(span.empty);
    EXPECT_EQ(span.first, QDate(2026, 5, 10));
    EXPECT_EQ(span.last, QDate(2026, 5, 12));
    db.Execute("DELETE FROM VORELIHISTO");
    EXPECT_TRUE(kvb::ReadVoreliHistoSpan().empty);
}

// Adds the print engine to the history, without the row helpers of the query tests.
class VoreliHistoPrintTest : public kvbtest::VoreliHistoTest {
protected:
    void SetUp() override
    {
        VoreliHistoTest::SetUp();
        kvbtest::StartPrintEngine(path(QStringLiteral("work")));
        // Gives the report header a fixed last entry number, so the history needs no posted
        // entries.
        kvb::InstallReportLastEntryNo([](const QString&, platform::db::Database) { return qint32(0); });
    }

    void TearDown() override
    {
        // Undone before the base fixture, in the reverse order of the set-up.
        kvb::InstallReportLastEntryNo(nullptr);
        kvbtest::StopPrintEngine();
        VoreliHistoTest::TearDown();
    }

    // The history printed without dialog into a job of its own, as the closing of the day does.
    static void print(const VoreliHistoFilter& filter)
    {
        // The report is drawn into a job that is already open, and the job must be closed before
        // its file is read back.
        kvb::OpenPrintJob("HISTORIQUE");
        kvb::PrintVoreliHisto({kvb::VoreliHistoSql(filter), false, "HISTORIQUE", "Tout", filter.mode, filter.byAccount});
        kvb::ClosePrintJob();
    }

    // The texts of the pages printed.
    static QStringList printed(const VoreliHistoFilter& filter)
    {
        print(filter);
        // Replays the file just written rather than watching the drawing, so the saved job is
        // tested as well.
        kvbtest::RecordingSink sink;
        kvb::PlayPrintJob(kvb::PrintJobEngine().JobPath, sink);
        return sink.calls.filter(QStringLiteral("text "));
    }
};

TEST_F(VoreliHistoPrintTest, TheChronologicalPrintCountsTheActionsPrinted)
{
    const QString texts = printed(dormant()).join('\n');
    EXPECT_TRUE(texts.contains("text 10,100,55,116 [DATE] 1")) << texts.toStdString();
    EXPECT_TRUE(texts.contains("text 102,100,167,116 [COMPTE] 0"));
    EXPECT_TRUE(texts.contains("[MOTIF REPORT] 0"));
    EXPECT_TRUE(texts.contains("text 10,128,55,144 [10.05.26] 0")) << "the first row on line 2";
    EXPECT_TRUE(texts.contains("[000100] 0"));
    EXPECT_TRUE(texts.contains("[Reporté au 01/06/26] 0"));
    EXPECT_TRUE(texts.contains("[ATTENTE ACTE] 0"));
    EXPECT_TRUE(texts.contains("[Motif non précisé] 0"));
    // Rows are counted, not accounts: MARTIN PAUL appears twice, so three accounts give 4. The
    // move of the 12th belongs to the other history and is not in the total.
    EXPECT_TRUE(texts.contains("[4 COMPTE(S) - TOTAL ] 2"));
    EXPECT_TRUE(texts.contains("[2 320,00] 2")) << "1 500 + 300 + 200 + 320";
}

TEST_F(VoreliHistoPrintTest, TheMovesPrintWithoutDatesOrReasonHeading)
{
    VoreliHistoFilter filter;
    filter.byAccount = true;
    const QString texts = printed(filter).join('\n');
    // Without the date columns the account heading starts at the left margin, 10, instead of 102.
    EXPECT_TRUE(texts.contains("text 10,100,75,116 [COMPTE] 0")) << texts.toStdString();
    EXPECT_FALSE(texts.contains("[DATE]"));
    EXPECT_FALSE(texts.contains("MOTIF REPORT"));
    EXPECT_TRUE(texts.contains("[Transfert anc/nv DO] 0"));
    EXPECT_TRUE(texts.contains("[1 COMPTE(S) - TOTAL ] 2"));
}

TEST_F(VoreliHistoPrintTest, NothingIsPrintedWithoutRows)
{
    VoreliHistoFilter filter = dormant();
    filter.oneDay = true;
    filter.day = "13/05/2026";
    // Both the column heading and the total line contain this word, so an empty result means that
    // neither was printed.
    EXPECT_TRUE(printed(filter).filter("COMPTE").isEmpty());
}

TEST_F(VoreliHistoPrintTest, LongHistoriesBreakPagesPastLine65)
{
    for (int i = 0; i < 70; ++i)
        histo("05/13/2026", 200 + i, client, 0, 10, 2, "", "");
    print(dormant());
    EXPECT_EQ(kvb::ReadPrintJobFileHeader(kvb::PrintJobEngine().JobPath).PageCount, 2);
}

} // namespace
