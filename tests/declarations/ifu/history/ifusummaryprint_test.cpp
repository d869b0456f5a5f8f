// The beneficiary summary statement read back from its job: the entry and account lines, grey
// reversals, the levy cells above 99 999, each beneficiary's totals, the page break with its
// repeated heading, and the closing table of a month or of a year.
#include "declarations/ifu/history/ifusummaryprint.h"
#include "print/job/format/printjobplayer.h"
#include "print/job/printjobstate.h"
#include "print/layout/reportheaderentryno.h"
#include "tests/declarations/ifu/ifuhistoryfixture.h"
#include "tests/print/printjobfixture.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

// Reads the statement back as drawing calls, so the tests check texts together with their exact
// boxes.
class IfuSummaryPrintTest : public kvbtest::IfuHistoryTest {
protected:
    void SetUp() override
    {
        IfuHistoryTest::SetUp();
        kvbtest::StartPrintEngine(path(QStringLiteral("work")));
        kvb::InstallReportLastEntryNo([](const QString&, platform::db::Database) { return qint32(1); });
    }

    void TearDown() override
    {
        kvb::InstallReportLastEntryNo(nullptr);
        kvbtest::StopPrintEngine();
        IfuHistoryTest::TearDown();
    }

    // No job is opened or closed here: the summary does so itself, and the finished job is then
    // played from the engine's path.
    QStringList print(bool annual, const QString& label)
    {
        kvb::IfuHistory history;
        history.Load(kvb::IfuChosenPeriod(annual, annual ? QString() : label, annual ? label : QString(), QDate(2024, 3, 15)));
        EXPECT_TRUE(kvb::PrintIfuBeneficiarySummary(history, annual ? "Annuelle" : "Mensuelle"));
        kvbtest::RecordingSink sink;
        kvb::PlayPrintJob(kvb::PrintJobEngine().JobPath, sink);
        return sink.calls;
    }
};

TEST_F(IfuSummaryPrintTest, AMonthOfOneBeneficiaryOnOnePage)
{
    const qint32 who = benef("Martin", "Paul");
    // The snapshot holds the beneficiary's particulars as tab-separated pairs kept with the line.
    // The two lines have different ones for the same person, so the page must show each line's own
    // status and not a single one for both.
    levy({.benef = who, .date = QDate(2024, 2, 10), .noEcr = 42, .interet = 1000, .assiette = 1000, .prel1 = 128, .prel2 = 172,
          .snapshot = "IFU_STATUT=0\tIFU_DISPENSEPL=1"});
    levy({.benef = who, .date = QDate(2024, 2, 12), .noEcr = 43, .interet = -1000, .assiette = -1000, .prel1 = -128, .prel2 = -172,
          .contrepasse = 1, .snapshot = "IFU_STATUT=1\tIFU_RESIDENT=2\tIFU_PAYS=ROYAUME-UNI DU NORD"});
    const QStringList calls = print(false, "02/2024");
    const QString job = calls.join('\n');
    EXPECT_EQ(calls.filter(QRegularExpression("^page ")).size(), 1);
    EXPECT_TRUE(job.contains("[Synthèse par bénéficiaire - Mensuelle 02/2024]")) << job.toStdString();
    // A row is 14 units high and row 0 starts at 86, so row n starts at 86 + 14n: row 2 at 114,
    // row 4 at 142, row 7 at 184. The rows named in the messages below follow from this.
    EXPECT_TRUE(job.contains("text 10,86,80,100 [Bénéficiaire : ] 0\ntext 83,86,383,100 [MARTIN PAUL] 0")) << "the heading on row 0";
    EXPECT_TRUE(job.contains("text 13,114,199,128 [DATE, ECR, PIECE, MONTANT, CPTE] 0")) << "the column header two rows lower";
    EXPECT_TRUE(job.contains("text 13,142,43,156 [10.02] 1\ntext 46,142,86,156 [000042] 0")) << "the first entry on row 4";
    EXPECT_TRUE(job.contains("text 450,142,492,156 [128,00] 2"));
    EXPECT_TRUE(job.contains("text 202,139,257,159 [RESIDENT] 17"));
    EXPECT_TRUE(job.contains("text 202,158,257,175 [Pers. physique\r\nDisp. de P.L.] 17"));
    EXPECT_TRUE(job.contains("text 13,156,198,170 [4110-000123 DUPONT] 0")) << "the account line";
    // Both forms are accepted because a font call may or may not stand between the colour and the
    // text.
    EXPECT_TRUE(job.contains("color 808080\nfont Arial 7 b0 i0 u0\ntext 13,184,43,198 [12.02] 1") ||
                job.contains("color 808080\ntext 13,184,43,198 [12.02] 1"))
        << "the reversal in grey, three rows lower";
    EXPECT_TRUE(job.contains("text 202,181,257,201 [ROYAUME-UN\r\n] 17")) << "a non-resident's country, ten characters";
    EXPECT_TRUE(job.contains("[Pers. morale] 17"));
    // The reversal starts on row 7 and takes three rows, so the totals stand on row 10: 86 + 140 =
    // 226.
    EXPECT_TRUE(job.contains("text 202,226,257,240 [TOTAUX] 1")) << "the totals after the last entry's three rows";
    EXPECT_TRUE(job.contains("text 311,226,361,240 [0,00] 2"));
    EXPECT_TRUE(job.contains("text 10,268,257,282 [TOTAUX 02/2024 ] 2")) << "the month's line on the same page";
}

TEST_F(IfuSummaryPrintTest, LargeLeviesLoseTheirSeparators)
{
    // The base is chosen so that the levy passes 99 999: 964 500 x 12.8 % = 123 456.
    levy({.benef = benef("MARTIN"), .date = QDate(2024, 2, 10), .interet = 964500, .assiette = 964500, .prel1 = 123456,
          .prel2 = 2000});
    const QString job = print(false, "02/2024").join('\n');
    // The levy cell is 42 units wide and drops the thousands separator above 99 999. A smaller
    // levy keeps it, and so does the base, whose cell is 52 wide.
    EXPECT_TRUE(job.contains("text 450,142,492,156 [123456,00] 2")) << job.toStdString();
    EXPECT_TRUE(job.contains("text 581,142,623,156 [2 000,00] 2"));
    EXPECT_TRUE(job.contains("text 309,142,361,156 [964 500,00] 2"));
}

TEST_F(IfuSummaryPrintTest, ALongBeneficiaryContinuesUnderARepeatedHeading)
{
    const qint32 who = benef("MARTIN");
    // One entry a day from 1 February, numbered like the day, so a date on the page tells which
    // entry it is.
    for (int i = 0; i < 20; ++i)
        usual(who, QDate(2024, 2, 1).addDays(i), i + 1);
    const QStringList calls = print(false, "02/2024");
    // Each entry takes three rows, so the 18th starts on row 4 + 17 x 3 = 55, the last row on
    // which one may start.
    EXPECT_EQ(calls.filter(QRegularExpression("^page ")).size(), 2);
    EXPECT_EQ(calls.filter("[DATE, ECR, PIECE, MONTANT, CPTE]").size(), 2);
    // The name ends with a space because the first name is empty.
    EXPECT_EQ(calls.filter("[MARTIN ]").size(), 2);
    const int secondPage = int(calls.indexOf("page 2"));
    // indexOf gives -1 when there is no second page, and the two halves cut out below would then
    // mean nothing.
    ASSERT_GT(secondPage, 0);
    // Rows 4 to 55 hold 18 entries; the 19th opens the next page.
    EXPECT_TRUE(calls.mid(secondPage).join('\n').contains("text 13,142,43,156 [19.02] 1"));
    EXPECT_TRUE(calls.mid(0, secondPage).join('\n').contains("line 10,") ) << "the table closed before the break";
}

TEST_F(IfuSummaryPrintTest, AYearEndsWithItsRecapPage)
{
    usual(benef("MARTIN"), QDate(2024, 2, 10));
    usual(benef("DURAND"), QDate(2024, 5, 10), 2, 2);
    const QStringList calls = print(true, "2024");
    const QString job = calls.join('\n');
    // One page for both beneficiaries and a separate one for the closing table; a month's
    // statement keeps its closing line on the same page.
    EXPECT_EQ(calls.filter(QRegularExpression("^page ")).size(), 2);
    EXPECT_TRUE(job.contains("[RECAPTITULATIF 2024]"));
    // All twelve months are listed, including the ten without any line.
    EXPECT_EQ(calls.filter(QRegularExpression("\\[ MOIS \\d\\d/2024 \\]")).size(), 12);
    // January starts at 142 and each month takes 14 units, so February is at 156 and December at
    // 296. The year's total stands two rows lower, at 324, and adds 100 + 200.
    EXPECT_TRUE(job.contains("text 10,156,257,170 [ MOIS 02/2024 ] 0\ntext 311,156,361,170 [100,00] 2"));
    EXPECT_TRUE(job.contains("text 10,324,257,338 [TOTAUX ANNEE 2024 ] 2\ntext 311,324,361,338 [300,00] 2"));
}

TEST_F(IfuSummaryPrintTest, NothingToLayOutWithoutBeneficiary)
{
    // print() cannot serve here because it expects the printing to succeed. An empty history must
    // make the summary return false.
    kvb::IfuHistory history;
    history.Load(kvb::IfuChosenPeriod(false, "02/2024", QString(), QDate(2024, 3, 15)));
    EXPECT_FALSE(kvb::PrintIfuBeneficiarySummary(history, "Mensuelle"));
}

} // namespace
