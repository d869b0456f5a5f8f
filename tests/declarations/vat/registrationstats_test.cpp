// The registration statistics on states of a month, read back from the job they drew into, and
// the totals they leave for form 2646.
#include "declarations/vat/registrationstats.h"
#include "tests/declarations/vat/vatfixture.h"
#include "tests/support/recordingprogress.h"

namespace {

using namespace kvb::declarations;

TEST(RegistrationTariff, ClassificationOfALine)
{
    // The tests run from the surest sign to the weakest: code, then price or base, then the
    // amount. "EN2" for 125 is tariff 2 although 125 is also one normal duty. Only when the first
    // signs fail is the amount divided: 187,5 is no whole number of 125 but is 3 × 62,5, so it is
    // reduced. Without a normal duty nothing is counted, even though 375 is 6 × 62,5.
    const struct {
        const char* prix;
        const char* qtbase;
        double mt;
        double enr;
        int tariff;
    } cases[] = {
        {"ENR", "", 999, 125, 1},  // the code, whatever the amount
        {"EN2", "", 125, 125, 2},
        {"125", "", 250, 125, 1},  // the price is the normal duty
        {"", "125", 250, 125, 1},  // or the base is
        {"62,5", "", 125, 125, 2}, // the price is the reduced duty
        {"7", "", 375, 125, 1},    // three times the normal duty
        {"7", "", 187.5, 125, 2},  // one and a half
        {"7", "", 375, 0, 0},      // no normal duty in force: not counted
    };
    for (const auto& c : cases)
        EXPECT_EQ(ClassifyRegistrationLine(QString::fromLatin1(c.prix), QString::fromLatin1(c.qtbase), c.mt, c.enr, 62.5), c.tariff)
            << c.prix << " " << c.mt;
}

// Parameters 37 and 38 hold the account roots whose lines the statistics take, and ENR and EN2 the
// two duties. The tests build deeds and their duty lines, then compare the order of the words
// printed and the totals left behind.
class RegistrationStatistics : public kvbtest::VatYearTest {
protected:
    void SetUp() override
    {
        VatYearTest::SetUp();
        kvb::WritePref(kvb::Pref(37), "44270");
        kvb::WritePref(kvb::Pref(38), "44271");
        for (const auto& [name, value] : {std::pair{"ENR", "125"}, {"EN2", "62,5"}})
            db.Execute("INSERT INTO VARTAXE (NOMVAR, VALVAR, VALDATE) VALUES (?, ?, #01/01/2014#)",
                       {QString::fromLatin1(name), QString::fromLatin1(value)});
        // The results outlive a print and would outlive a test; without this reset, totals of one
        // test could satisfy the checks of another.
        RegistrationStatResults() = {};
    }

    // The date of the deed is set apart from those of its lines, because the deed's month decides
    // in which block of the page an invoice stands.
    qint32 deedNote(const char* ntaxe, const QDate& deed)
    {
        const qint32 note = addNote(client, ntaxe);
        db.Execute("UPDATE TAXE SET [DATE]=? WHERE NUM=?", {deed, note});
        return note;
    }

    // The date given here is the invoice's and decides whether the line belongs to the month
    // printed. The base stays empty, so the tariff comes from the price or the amount.
    void dutyLine(qint32 note, const QString& number, const QDate& date, const char* account, const char* prix, double mt)
    {
        db.Execute("INSERT INTO LIGNES_TAXE (NUMJTX, NUMFAC, DATEKVB, CPT, PRIX, QTBASE, MT) VALUES (?, ?, ?, ?, ?, '', ?)",
                   {note, number, date, QString::fromLatin1(account), QString::fromLatin1(prix), mt});
    }

    // The job must be closed before its texts are read back. The print reports success even when
    // it had nothing to draw: two tests below expect an empty list from here.
    QStringList printMonth(int month)
    {
        kvb::OpenPrintJob(QStringLiteral("Statistique"));
        EXPECT_TRUE(PrintStatEnregistrement(month, false));
        kvb::ClosePrintJob();
        return bare(playedTexts());
    }
};

TEST_F(RegistrationStatistics, DeedsOfTheMonthFirstThenTheOthersAfterASubTotal)
{
    // F00050 is dated a day before F00051 but must be printed after it, since its deed is of
    // February. F00052 has a March deed and is still left out, its invoice being of April.
    const qint32 february = deedNote("T10", QDate(2024, 2, 10));
    const qint32 march = deedNote("T11", QDate(2024, 3, 4));
    dutyLine(february, "F00050", QDate(2024, 3, 5), "44271000", "ENR", 125);
    dutyLine(march, "F00051", QDate(2024, 3, 6), "44271000", "EN2", 62.5);
    dutyLine(march, "F00051", QDate(2024, 3, 6), "44270000", "", 3); // a stamp: not counted
    dutyLine(march, "F00052", QDate(2024, 4, 2), "44271000", "ENR", 125); // April
    const QStringList words = printMonth(3);
    EXPECT_TRUE(words.contains(QStringLiteral("Mois : mars")));
    const qsizetype first = words.indexOf(QStringLiteral("F00051"));
    const qsizetype subtotal = words.indexOf(QStringLiteral("S/TOTAUX"));
    const qsizetype second = words.indexOf(QStringLiteral("F00050"));
    // indexOf gives -1 for a missing word, which would let "first < subtotal" pass; this check
    // rules that out.
    ASSERT_GE(first, 0) << words.join(u'\n').toStdString();
    EXPECT_LT(first, subtotal);
    EXPECT_LT(subtotal, second);
    EXPECT_FALSE(words.contains(QStringLiteral("F00052")));
    // The list is searched for whole texts, so "S/TOTAUX" is not taken for "TOTAUX". The two texts
    // after it are the normal and the reduced total.
    const qsizetype totals = words.lastIndexOf(QStringLiteral("TOTAUX"));
    EXPECT_EQ(words.mid(totals, 3), QStringList({"TOTAUX", "125,00", "62,50"}));
    EXPECT_DOUBLE_EQ(RegistrationStatResults().normalTotal, 125);
    EXPECT_DOUBLE_EQ(RegistrationStatResults().reducedTotal, 62.5);
}

TEST_F(RegistrationStatistics, AThirtyFirstInvoiceGoesOnTheNextPageWithItsCarriedTotals)
{
    const qint32 march = deedNote("T11", QDate(2024, 3, 4));
    // The numbers run from F00001 to F00031, and a page holds thirty. The sub-total and the
    // carried line stand for 30 × 125 = 3 750,00, while the final result counts all 31.
    for (int i = 1; i <= 31; ++i)
        dutyLine(march, QStringLiteral("F%1").arg(i, 5, 10, QLatin1Char('0')), QDate(2024, 3, 6), "44271000", "ENR", 125);
    const QStringList words = printMonth(3);
    const qsizetype thirtieth = words.indexOf(QStringLiteral("F00030"));
    const qsizetype subtotal = words.indexOf(QStringLiteral("S/TOTAUX"));
    const qsizetype page2 = words.indexOf(QRegularExpression(QStringLiteral("^page 2")));
    const qsizetype reports = words.indexOf(QStringLiteral("REPORTS"));
    const qsizetype last = words.indexOf(QStringLiteral("F00031"));
    ASSERT_GE(page2, 0) << words.join(u'\n').toStdString();
    EXPECT_LT(thirtieth, subtotal);
    EXPECT_LT(subtotal, page2);
    EXPECT_LT(page2, reports);
    EXPECT_LT(reports, last);
    EXPECT_EQ(words.mid(reports, 3), QStringList({"REPORTS", "3 750,00", "0,00"}));
    EXPECT_DOUBLE_EQ(RegistrationStatResults().normalTotal, 31 * 125);
}

TEST_F(RegistrationStatistics, AnEmptyRootTakesNoAccount)
{
    const qint32 march = deedNote("T11", QDate(2024, 3, 4));
    // Every account begins with an empty text, so a bare prefix test on an empty root would let
    // this fee in. Its 500 is four normal duties and would then be counted.
    dutyLine(march, "F00060", QDate(2024, 3, 6), "70610000", "", 500); // a fee, on neither root
    dutyLine(march, "F00061", QDate(2024, 3, 6), "44271000", "ENR", 125);
    kvb::WritePref(kvb::Pref(37), "");
    QStringList words = printMonth(3);
    EXPECT_FALSE(words.contains(QStringLiteral("F00060")));
    EXPECT_TRUE(words.contains(QStringLiteral("F00061")));
    kvb::WritePref(kvb::Pref(38), "");
    EXPECT_EQ(printMonth(3), QStringList());
}

TEST_F(RegistrationStatistics, AMonthWithoutDutiesLeavesTheTotalsAlone)
{
    // Arbitrary marks, not sums of any line: they show that a print without lines does not reset
    // the totals of an earlier one.
    RegistrationStatResults() = {5, 6};
    EXPECT_EQ(printMonth(3), QStringList());
    EXPECT_DOUBLE_EQ(RegistrationStatResults().normalTotal, 5);
}

TEST_F(RegistrationStatistics, TheProgressShowsTheShareOfTheTwoPassesOnce)
{
    const qint32 march = deedNote("T11", QDate(2024, 3, 4));
    dutyLine(march, "F00051", QDate(2024, 3, 6), "44271000", "ENR", 125);
    dutyLine(march, "F00052", QDate(2024, 3, 7), "44271000", "ENR", 125);
    // The recorder is not handed to the print, so it has to exist before printMonth starts and
    // until its texts are checked.
    kvbtest::RecordingProgress progress;
    printMonth(3);
    EXPECT_TRUE(progress.texts.contains(QStringLiteral("Préparation des données... 50,00 % - Page1"))) << progress.texts.join(u'|').toStdString();
}

} // namespace
