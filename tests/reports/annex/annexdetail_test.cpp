/*
 * Checks how the annex rows written as formulas are expanded into the account lines behind them,
 * and how the listing prints those lines with a total per marked value. The first tests feed rows
 * straight to AnnexExpandedDetail and read one variable at a time through AnnexListingOf. The
 * fixture tests put rows and marker codes in shared state, print into a job and replay the closed
 * job into a recording sink. A progress window that can ask for a stop covers the interrupted
 * expansion.
 */
#include "core/files/progress/progresswindow.h"
#include "print/job/printjob.h"
#include "print/layout/reportheaderentryno.h"
#include "print/pagelayout/pagelayoutvalues.h"
#include "reports/annex/annexcalc.h"
#include "reports/annex/annexdetail.h"
#include "tests/print/printjobfixture.h"

#include <gtest/gtest.h>

namespace {

// Two banks in N001, two client rows of one text in N002, then N010=N001-N002, N011=N010+N002 and
// N012=N011-N010, which comes down to N002.
QList<kvb::AnnexDetailRow> annexDetailRows()
{
    // The account rows carry amounts. The "#" rows carry 0 and repeat their formula in the last
    // field, so their figures must come from the expansion.
    return {
        {1, "51200000 BANQUE", -1500, "NUM512SLD"},
        {1, "51210000 BANQUE 2", 100, "NUM512SLD"},
        {2, "4110 CUMUL DES SOLDES DEBITEURS", 400, "CCL4110SD"},
        {2, "4110 CUMUL DES SOLDES DEBITEURS", 50, "CCL4110SD"},
        {10, "#N001-N002", 0, "N001-N002"},
        {11, "#N010+N002", 0, "N010+N002"},
        {12, "#N011-N010", 0, "N011-N010"},
    };
}

TEST(AnnexExpandedDetail, DerivedVariablesListTheirAccountsWithTheirSigns)
{
    const QList<kvb::AnnexDetailRow> rows = kvb::AnnexExpandedDetail(annexDetailRows()).value();
    for (const kvb::AnnexDetailRow& row : rows)
        EXPECT_FALSE(row.account.startsWith('#')) << row.account.toStdString();
    struct Want {
        int variable;
        QList<std::pair<const char*, double>> lines;
    };
    // N010 takes the clients with a minus sign: -(400+50) = -450. N011 adds the 450 back, and the
    // line disappears instead of showing 0. In N012 the banks cancel and the clients give 0-(-450)
    // = 450. Lines are expected in account order, 4110 before 512.
    const Want wants[] = {
        {2, {{"4110 CUMUL DES SOLDES DEBITEURS", 450}}},
        {10, {{"4110 CUMUL DES SOLDES DEBITEURS", -450}, {"51200000 BANQUE", -1500}, {"51210000 BANQUE 2", 100}}},
        {11, {{"51200000 BANQUE", -1500}, {"51210000 BANQUE 2", 100}}}, // the clients cancel out
        {12, {{"4110 CUMUL DES SOLDES DEBITEURS", 450}}},
    };
    for (const Want& w : wants) {
        const QList<kvb::AnnexListingLine> lines = kvb::AnnexListingOf(rows, w.variable);
        // The sizes must match before the loop, which indexes the expected lines by the position
        // in the actual ones.
        ASSERT_EQ(lines.size(), w.lines.size()) << w.variable;
        for (qsizetype i = 0; i < lines.size(); ++i) {
            EXPECT_EQ(lines[i].account, QString::fromUtf8(w.lines[i].first)) << w.variable;
            EXPECT_DOUBLE_EQ(lines[i].amount, w.lines[i].second) << w.variable;
        }
    }
}

TEST(AnnexExpandedDetail, AStatementThatAddsItselfUpEnds)
{
    // N001 names itself in its own formula. The expansion has to come to an end and still give
    // N001 a line; the amount is left open.
    const QList<kvb::AnnexDetailRow> rows = kvb::AnnexExpandedDetail({{1, "#N001+N002", 0, "N001+N002"}, {2, "X", 5, "NUM1SLD"}}).value();
    EXPECT_FALSE(kvb::AnnexListingOf(rows, 1).isEmpty());
}

class AnnexDetailListing : public kvbtest::PrintJobTest {
protected:
    void SetUp() override
    {
        PrintJobTest::SetUp();
        // A fixed entry number, whatever the arguments, so the listing needs no entries of its own
        // in a database.
        kvb::InstallReportLastEntryNo([](const QString&, platform::db::Database) { return qint32(3); });
    }
    void TearDown() override
    {
        // Rows and marker codes live in state shared beyond a single test, so both are put back to
        // their defaults here.
        kvb::AnnexRun() = kvb::AnnexRunState();
        kvb::LayoutValues() = kvb::PageLayoutValues{};
        kvb::InstallReportLastEntryNo(nullptr);
        PrintJobTest::TearDown();
    }
};

TEST_F(AnnexDetailListing, EachMarkedValueWithItsAccountsAndTotal)
{
    kvb::AnnexRun().DetailRows = annexDetailRows();
    kvb::LayoutValues().ValueMarkerCount = 2;
    // The codes are variable numbers, while the printed case numbers follow their position: case 1
    // is N010, with -450-1500+100 = -1850, and case 2 is N012, with 450.
    kvb::LayoutValues().ValueMarkerCodes = {10, 12};
    kvb::OpenPrintJob(QStringLiteral("Test"));
    EXPECT_TRUE(kvb::PrintAnnexDetailListing(QStringLiteral("Bilan")));
    kvb::ClosePrintJob();
    kvbtest::RecordingSink sink;
    kvb::PlayPrintJob(jobPath(), sink);
    const QString calls = sink.calls.join(u'\n');
    for (const char* text : {"[Ventilation des rubriques]", "[CASE # 1]", "[TOTAL CASE #1]", "[-1 850,00]", "[CASE # 2]",
                             "[TOTAL CASE #2]", "[450,00]", "[Bilan]"})
        EXPECT_TRUE(calls.contains(QString::fromUtf8(text))) << text << calls.toStdString();
}

// Records the texts shown; asks to stop once stopAt texts were shown.
class AnnexProgress : public kvb::ProgressWindow {
public:
    explicit AnnexProgress(int stopAt) : stopAt_(stopAt) {}
    void Show(const QString&) override {}
    void SetText(const QString& text) override { shown << text; }
    void Unload() override {}
    // The answer depends on the number of texts received. As the list only grows, a stop once
    // requested stays requested.
    bool StopRequested() const override { return shown.size() >= stopAt_; }
    QStringList shown;

private:
    int stopAt_;
};

// The listing of the fixture's rows into a job of its own, the progress window installed meanwhile.
bool listWith(AnnexProgress& progress)
{
    // The window belongs to the caller and is installed by address, so it is uninstalled before
    // returning, ahead of its destruction.
    kvb::InstallProgressWindow(&progress);
    // Fresh rows for each run, so a second call within a test does not start from the rows the
    // first one expanded.
    kvb::AnnexRun().DetailRows = annexDetailRows();
    kvb::OpenPrintJob(QStringLiteral("Test"));
    const bool listed = kvb::PrintAnnexDetailListing(QStringLiteral("Bilan"));
    kvb::ClosePrintJob();
    kvb::InstallProgressWindow(nullptr);
    return listed;
}

TEST_F(AnnexDetailListing, TheExpansionShowsItsShareAndAStopThereListsNothing)
{
    kvb::LayoutValues().ValueMarkerCount = 2;
    kvb::LayoutValues().ValueMarkerCodes = {10, 12};
    AnnexProgress progress(1000);
    EXPECT_TRUE(listWith(progress));
    // Three rows are derived, so the share moves in thirds: 0/3, 1/3, 2/3. The fourth text already
    // belongs to the totals.
    EXPECT_EQ(progress.shown.mid(0, 3), (QStringList{"Extraction des rubriques... 0,00 %", "Extraction des rubriques... 33,33 %",
                                                    "Extraction des rubriques... 66,67 %"}));
    EXPECT_EQ(progress.shown.value(3), "Cumul des rubriques... 50,00 %");

    // The limit is reached by the first text, which falls in the expansion. The listing must then
    // return false, write no heading and keep the "#" rows.
    AnnexProgress stopping(1);
    EXPECT_FALSE(listWith(stopping));
    kvbtest::RecordingSink sink;
    kvb::PlayPrintJob(jobPath(), sink);
    EXPECT_FALSE(sink.calls.join(u'\n').contains("Ventilation des rubriques"));
    EXPECT_TRUE(std::any_of(kvb::AnnexRun().DetailRows.begin(), kvb::AnnexRun().DetailRows.end(),
                            [](const kvb::AnnexDetailRow& row) { return row.account.startsWith(u'#'); }))
        << "the derived rows stay as the stop left them";
}

} // namespace
