// The IFU history's periods and figures: the lists of months and years up to the accounting
// date, the lines of a period in their order, the beneficiary rows and the totals added as shown.
#include "core/files/progress/progresswindow.h"
#include "declarations/ifu/history/ifuhistory.h"
#include "declarations/ifu/history/ifuperiods.h"
#include "tests/declarations/ifu/ifuhistoryfixture.h"

#include <gtest/gtest.h>

namespace {

using kvbtest::LevyRow;

// Adds nothing to the base fixture; it only gives these tests a suite name of their own.
class IfuPeriodsTest : public kvbtest::IfuHistoryTest {};

TEST_F(IfuPeriodsTest, MonthsUpToTheAccountingDateAndYearsFromTheOldest)
{
    const qint32 who = benef("MARTIN", "PAUL");
    // One line in each of two years is enough: the lists are built from whole years and not from
    // the months that hold lines.
    usual(who, QDate(2023, 6, 10));
    usual(who, QDate(2024, 2, 5));
    const kvb::IfuPeriodLists lists = kvb::LoadIfuPeriodLists(QDate(2024, 3, 15));
    EXPECT_EQ(lists.years, QStringList({"2023", "2024"}));
    EXPECT_EQ(lists.year, 0) << "the oldest year";
    // Twelve months of 2023 and three of 2024, so the indexes run from 0 to 14. January 2023 is
    // listed although the first line is from June, and March 2024 although it has no line.
    ASSERT_EQ(lists.months.size(), 15);
    EXPECT_EQ(lists.months.first(), "01/2023");
    EXPECT_EQ(lists.months.last(), "03/2024");
    EXPECT_EQ(lists.month, 14) << "the latest month not after the accounting date";
}

TEST_F(IfuPeriodsTest, EmptyListsWithoutRowsOrWithEveryMonthLater)
{
    kvb::IfuPeriodLists lists = kvb::LoadIfuPeriodLists(QDate(2024, 3, 15));
    EXPECT_TRUE(lists.months.isEmpty());
    EXPECT_TRUE(lists.years.isEmpty());
    // -1 means that no month can be selected, both for an empty table and when every month lies
    // after the accounting date.
    EXPECT_EQ(lists.month, -1);
    // The only line is later than the accounting date. Its year is offered all the same, while its
    // months are held back.
    usual(benef("MARTIN"), QDate(2025, 1, 10));
    lists = kvb::LoadIfuPeriodLists(QDate(2024, 3, 15));
    EXPECT_TRUE(lists.months.isEmpty()) << "a year wholly after the accounting date offers no month";
    EXPECT_EQ(lists.month, -1);
    EXPECT_EQ(lists.years, QStringList({"2025"}));
}

TEST_F(IfuPeriodsTest, ChosenPeriod)
{
    struct Case {
        bool annual;
        const char* month;
        const char* year;
        QDate first, last;
        const char* label;
    };
    // February 2024 ends on the 29th, a leap year. An empty month falls back on January of the
    // accounting year, not on the accounting month: 15 March 2024 gives 01/2024. An empty year
    // falls back on the accounting year.
    const Case cases[] = {
        {false, "02/2024", "", QDate(2024, 2, 1), QDate(2024, 2, 29), "02/2024"},
        {false, "", "", QDate(2024, 1, 1), QDate(2024, 1, 31), "01/2024"},
        {true, "", "2023", QDate(2023, 1, 1), QDate(2023, 12, 31), "2023"},
        {true, "", "", QDate(2024, 1, 1), QDate(2024, 12, 31), "2024"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.month) + "/" + c.year);
        const kvb::IfuPeriod period = kvb::IfuChosenPeriod(c.annual, c.month, c.year, QDate(2024, 3, 15));
        EXPECT_EQ(period.first, c.first);
        EXPECT_EQ(period.last, c.last);
        EXPECT_EQ(period.label, c.label);
    }
}

class IfuHistoryModelTest : public kvbtest::IfuHistoryTest {
protected:
    // The label goes into the month or the year argument according to the kind of period, and the
    // other one stays empty. The accounting date is the same for every test that loads through
    // here.
    kvb::IfuHistory load(bool annual, const QString& label)
    {
        kvb::IfuHistory history;
        history.Load(kvb::IfuChosenPeriod(annual, annual ? QString() : label, annual ? label : QString(), QDate(2024, 3, 15)));
        return history;
    }

    // Column 2 holds the name; columns 0 and 1 hold the row's index and the beneficiary's number
    // between slashes.
    static QStringList names(const kvb::IfuHistory& history)
    {
        QStringList found;
        for (const QStringList& row : history.BeneficiaryRows())
            found << row.at(2);
        return found;
    }
};

TEST_F(IfuHistoryModelTest, TotalsAddTheFiguresAsShown)
{
    for (const char* name : {"A", "B", "C"})
        levy({.benef = benef(name), .date = QDate(2024, 2, 10), .interet = 78.16, .assiette = 78.16, .prel1 = 10.004});
    const kvb::IfuHistory history = load(false, "02/2024");
    EXPECT_EQ(history.Totals().compulsory, "30,00") << "three times 10,00, not 30,01";
    EXPECT_EQ(history.Totals().social, "0,00");
    EXPECT_EQ(history.Totals().all, "30,00");
    EXPECT_EQ(history.BeneficiaryRows().at(0).at(5), "10,00");
}

TEST_F(IfuHistoryModelTest, TheSearchTellsHowFarItHasGone)
{
    // Records every call in one list, so that the order of opening, texts and closing is checked
    // as well; "-" marks the closing.
    struct Texts : kvb::ProgressWindow {
        void Show(const QString& caption) override { shown << caption; }
        void SetText(const QString& text) override { shown << text; }
        void Unload() override { shown << "-"; }
        QStringList shown;
    } progress;
    kvb::InstallProgressWindow(&progress);
    const qint32 who = benef("MARTIN", "PAUL");
    // With four lines each one read moves the progress by exactly a quarter.
    for (int day : {3, 10, 17, 24})
        usual(who, QDate(2024, 2, day));
    kvb::IfuHistory history;
    history.Load(kvb::IfuChosenPeriod(false, "02/2024", QString(), QDate(2024, 3, 15)), "Historique IFU");
    // The window is a local object, so it must be removed before the test returns and leaves the
    // global pointer dangling.
    kvb::InstallProgressWindow(nullptr);
    EXPECT_EQ(progress.shown, (QStringList{"Historique IFU", "Recherche en cours...", "Recherche en cours - 25,00 %",
                                           "Recherche en cours - 50,00 %", "Recherche en cours - 75,00 %",
                                           "Recherche en cours - 100,00 %", "-"}));
}

TEST_F(IfuHistoryModelTest, ALineAndItsReversalLeaveZeroEverywhere)
{
    const qint32 who = benef("MARTIN", "PAUL");
    usual(who, QDate(2024, 2, 10), 5);
    // The reversal negates the amounts but copies the social components unchanged.
    levy({.benef = who, .date = QDate(2024, 2, 12), .noEcr = 6, .interet = -100, .assiette = -100, .prel1 = -12.8,
          .prel2 = -17.2, .components = {9.2, 0.5, 7.5, 0, 0}, .contrepasse = 1});
    const kvb::IfuHistory history = load(false, "02/2024");
    ASSERT_EQ(history.BeneficiaryRows().size(), 1);
    const QStringList row = history.BeneficiaryRows().first();
    EXPECT_EQ(row.mid(0, 3), QStringList({"1", QString("/%1/").arg(who), "MARTIN PAUL"}));
    // Columns 5 to 13 are the amounts of a beneficiary row, the social components included.
    for (int column = 5; column < 14; ++column)
        EXPECT_EQ(row.at(column), "0,00") << column;
    EXPECT_TRUE(kvb::IfuLineCells(history.Lines().at(1), false).at(18) != "0") << "the reversal is marked for the grey style";
}

TEST_F(IfuHistoryModelTest, LinesOfTheFirstAndLastDayBelongToTheMonth)
{
    const qint32 who = benef("MARTIN");
    // Only the two middle lines fall in February. They carry the entry numbers 2 and 3, by which
    // the checks below recognise them.
    usual(who, QDate(2024, 1, 31));
    usual(who, QDate(2024, 2, 1), 2);
    usual(who, QDate(2024, 2, 29), 3);
    usual(who, QDate(2024, 3, 1), 4);
    const kvb::IfuHistory history = load(false, "02/2024");
    ASSERT_EQ(history.Lines().size(), 2);
    EXPECT_EQ(history.Lines().at(0).ecrNoEcr, 2);
    EXPECT_EQ(history.Lines().at(1).ecrNoEcr, 3);
}

TEST_F(IfuHistoryModelTest, BeneficiariesByFirstLineInAMonthByNameInAYear)
{
    // The third argument is the status: "1" makes a legal entity, named by the fourth argument,
    // and the last person has an empty one.
    const qint32 zola = benef("ZOLA", "EMILE"), balzac = benef("BALZAC", "HONORE"), societe = benef("", "", "1", "SCI DES LILAS"),
                 unknown = benef("HUGO", "VICTOR", "");
    usual(zola, QDate(2024, 2, 3), 1);
    usual(balzac, QDate(2024, 2, 4), 2);
    usual(societe, QDate(2024, 2, 5), 3);
    usual(unknown, QDate(2024, 2, 6), 4);
    EXPECT_EQ(names(load(false, "02/2024")), QStringList({"ZOLA EMILE", "BALZAC HONORE", "SCI DES LILAS", "HUGO VICTOR"}))
        << "an empty status names a natural person";
    const kvb::IfuHistory year = load(true, "2024");
    // The company comes first although S follows B and H: it was created with an empty surname and
    // first name, and the sort does not use the name displayed.
    EXPECT_EQ(names(year), QStringList({"SCI DES LILAS", "BALZAC HONORE", "HUGO VICTOR", "ZOLA EMILE"}));
    // The company's line is the third by date, yet its index is 1: the numbering follows the order
    // by name.
    EXPECT_EQ(year.BeneficiaryRows().at(0).at(0), "1") << "each row keeps its index in the summary";
}

TEST_F(IfuHistoryModelTest, RowTextsAndTheChosenBeneficiary)
{
    const qint32 martin = benef("MARTIN", "PAUL"), durand = benef("DURAND", "ANNE");
    // Gross and base differ, so the checks can tell which of the two a figure is drawn from. The
    // five components add up to the social levy: 92 + 5 + 75 = 172.
    levy({.benef = martin, .date = QDate(2024, 2, 10), .noEcr = 42, .interet = 2000, .assiette = 1000, .prel1 = 128, .taux2 = 17.2,
          .prel2 = 172, .components = {92, 5, 75, 0, 0}});
    usual(durand, QDate(2024, 2, 11), 43);
    usual(martin, QDate(2024, 2, 12), 44, 2);
    kvb::IfuHistory history = load(false, "02/2024");
    const QStringList cells = kvb::IfuLineCells(history.Lines().first(), false);
    EXPECT_EQ(cells.at(0), "10/02");
    EXPECT_EQ(cells.at(1), "000042");
    EXPECT_EQ(cells.at(2), "4110-000123 DUPONT");
    EXPECT_EQ(cells.at(5), "2 000,00");
    EXPECT_EQ(cells.at(7), "MARTIN PAUL");
    // The cell spells out the calculation from the base and not from the gross amount: 1000 x 12.8
    // % = 128.
    EXPECT_EQ(cells.at(9), "1 000,00 * 12,8% = 128,00");
    EXPECT_EQ(cells.at(13), "1 000,00 * 17,2% = 172,00");
    EXPECT_EQ(cells.at(17), "300,00");
    // The flag changes the layout from column 16 on: the total of the levies moves from 17 to 16,
    // and 17 then holds the net. Read a cell only with the flag it was built with.
    const QStringList detail = kvb::IfuLineCells(history.Lines().first(), true);
    EXPECT_EQ(detail.at(16), "300,00");
    // The net is the base less both levies, 1000 - 128 - 172 = 700; the gross amount of 2000 plays
    // no part.
    EXPECT_EQ(detail.at(17), "700,00") << "the net";
    // Loading selects the first beneficiary by itself, so the selected figures can be read
    // straight away.
    EXPECT_EQ(history.SelectedRow(), 0);
    EXPECT_EQ(history.SelectedLines().size(), 2);
    // The large line plus a line of 2 x 100: gross 2000 + 200, base 1000 + 200, compulsory 128 +
    // 25.60, social 172 + 34.40. The net is 1200 - 360 = 840.
    EXPECT_EQ(history.SelectedTotals().brut, "2 200,00");
    EXPECT_EQ(history.SelectedTotals().base, "1 200,00");
    EXPECT_EQ(history.SelectedTotals().oblig, "153,60");
    EXPECT_EQ(history.SelectedTotals().soc, "206,40");
    EXPECT_EQ(history.SelectedTotals().prel, "360,00");
    EXPECT_EQ(history.SelectedTotals().net, "840,00");
    // Selecting another row recomputes the lines and the totals. This beneficiary has one line of
    // 100, less 12.80 and 17.20, so 70 remains.
    history.SelectBeneficiary(1);
    EXPECT_EQ(history.SelectedLines().size(), 1);
    EXPECT_EQ(history.SelectedTotals().net, "70,00");
}

TEST_F(IfuHistoryModelTest, AnEmptyPeriod)
{
    const kvb::IfuHistory history = load(false, "02/2024");
    EXPECT_TRUE(history.BeneficiaryRows().isEmpty());
    // With nothing to select the row is -1, and the totals are still formatted zeros and not empty
    // texts.
    EXPECT_EQ(history.SelectedRow(), -1);
    EXPECT_EQ(history.Totals().all, "0,00");
    EXPECT_EQ(history.SelectedTotals().brut, "0,00");
}

TEST_F(IfuHistoryModelTest, AccountsOfABeneficiaryOnceEach)
{
    const qint32 who = benef("MARTIN");
    usual(who, QDate(2024, 2, 1));
    // The second line uses another account and the third returns to the first one, so the repeated
    // account is not next to its twin.
    levy({.benef = who, .date = QDate(2024, 2, 2), .interet = 1, .assiette = 1, .numCpt = client2});
    usual(who, QDate(2024, 2, 3));
    const kvb::IfuHistory history = load(false, "02/2024");
    // Each number stands between its own slashes, so a search for /1/ cannot stop on /12/.
    EXPECT_EQ(history.BeneficiaryRows().first().at(3), QString("/%1//%2/").arg(client).arg(client2));
}

} // namespace
