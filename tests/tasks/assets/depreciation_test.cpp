#include "tasks/assets/depreciation.h"

#include "core/amounts/amounts.h"
#include "core/settings/amountsettings.h"

#include <gtest/gtest.h>

namespace {

using kvb::DepreciationMethod;
using kvb::ScheduleRow;

kvb::DepreciationInput straight(double base, const char* years, QDate start)
{
    return {.base = base, .method = DepreciationMethod::Lineaire, .duree = QString::fromLatin1(years), .start = start};
}

// One row as the grid shows it: year, base, amount, before, rate, net value.
QString shown(const ScheduleRow& row)
{
    const QString format = kvb::AmountFormat();
    return QStringList{row.year, kvb::FormatNum(row.base, format), kvb::FormatNum(row.montant, format),
                       kvb::FormatNum(row.anterieur, format), row.taux, kvb::FormatNum(row.solde, format)}
        .join(u'|');
}

QStringList shown(const QList<ScheduleRow>& rows)
{
    QStringList lines;
    for (const ScheduleRow& row : rows)
        lines << shown(row);
    return lines;
}

TEST(Depreciation, FirstYearDaysOnAYearOf360)
{
    const std::pair<QDate, int> cases[] = {
        {QDate(2021, 1, 1), 360},  {QDate(2021, 2, 1), 330}, {QDate(2024, 2, 1), 330}, {QDate(2021, 3, 15), 287},
        {QDate(2021, 6, 30), 180}, {QDate(2021, 12, 31), 0}, {QDate(2021, 7, 1), 180}, {QDate(2021, 2, 15), 314},
    };
    for (const auto& [start, days] : cases)
        EXPECT_EQ(kvb::FirstYearDays(start), days) << start.toString().toStdString();
}

TEST(Depreciation, StraightLineSchedulesCentForCent)
{
    struct Case {
        kvb::DepreciationInput input;
        QStringList rows;
    };
    const Case cases[] = {
        {straight(1200, "4", QDate(2020, 7, 1)),
         {"2020|1 200,00|150,00|0,00|25,00L|1 050,00", "2021|1 200,00|300,00|150,00|25,00L|750,00",
          "2022|1 200,00|300,00|450,00|25,00L|450,00", "2023|1 200,00|300,00|750,00|25,00L|150,00",
          "2024|1 200,00|150,00|1 050,00|25,00L|0,00"}},
        {straight(3000, "3", QDate(2021, 1, 1)),
         {"2021|3 000,00|999,90|0,00|33,33L|2 000,10", "2022|3 000,00|999,90|999,90|33,33L|1 000,20",
          "2023|3 000,00|999,90|1 999,80|33,33L|0,30", "2024|3 000,00|0,30|2 999,70|33,33L|0,00"}},
        {straight(6000, "6", QDate(2021, 1, 1)),
         {"2021|6 000,00|1 000,20|0,00|16,67L|4 999,80", "2022|6 000,00|1 000,20|1 000,20|16,67L|3 999,60",
          "2023|6 000,00|1 000,20|2 000,40|16,67L|2 999,40", "2024|6 000,00|1 000,20|3 000,60|16,67L|1 999,20",
          "2025|6 000,00|1 000,20|4 000,80|16,67L|999,00", "2026|6 000,00|999,00|5 001,00|16,67L|0,00"}},
        // A start on the 31st gives a first year of nothing and one more row.
        {straight(720, "2", QDate(2021, 12, 31)),
         {"2021|720,00|0,00|0,00|50,00L|720,00", "2022|720,00|360,00|0,00|50,00L|360,00",
          "2023|720,00|360,00|360,00|50,00L|0,00"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(shown(kvb::CalculAmmort(c.input)), c.rows) << c.input.duree.toStdString();
    EXPECT_EQ(kvb::ScheduleTitle(straight(1000, "5", QDate(2021, 1, 1))), "Tableau d'amortissement : 20,00L");
}

TEST(Depreciation, DecliningBalanceSwitchesToStraightLine)
{
    kvb::DepreciationInput input{.base = 12000, .method = DepreciationMethod::Degressif, .coeff = "1,75", .duree = "5",
                                 .start = QDate(2021, 1, 10)};
    EXPECT_EQ(shown(kvb::CalculAmmort(input)),
              (QStringList{"2021|12 000,00|4 200,00|0,00|35,00D|7 800,00", "2022|7 800,00|2 730,00|4 200,00|35,00D|5 070,00",
                           "2023|5 070,00|1 774,50|6 930,00|35,00D|3 295,50",
                           "2024|3 295,50|1 647,75|8 704,50|50,00L|1 647,75",
                           "2025|3 295,50|1 647,75|10 352,25|50,00L|0,00"}));
    EXPECT_EQ(kvb::ScheduleTitle(input), "Tableau d'amortissement : 35,00D");

    input.coeff = "1.75"; // a point as well as a comma
    input.start = QDate(2021, 3, 1);
    const QList<ScheduleRow> march = kvb::CalculAmmort(input);
    EXPECT_EQ(march.first().taux, "29,17D") << "ten months of 35 %";
    EXPECT_EQ(kvb::FormatNum(march.first().montant, kvb::AmountFormat()), "3 500,40");
    EXPECT_EQ(march.last().solde, 0);

    // 4 years at 50 %: the annuities are equal in the third year, which stays declining.
    input = {.base = 1000, .method = DepreciationMethod::Degressif, .coeff = "2", .duree = "4", .start = QDate(2021, 1, 1)};
    const QList<ScheduleRow> equal = kvb::CalculAmmort(input);
    ASSERT_EQ(equal.size(), 4);
    EXPECT_EQ(equal[2].taux, "50,00D");
    EXPECT_EQ(equal[3].taux, "100,00L");
    EXPECT_EQ(equal[3].solde, 0);

    // A rate of 200 % never takes more than what remains.
    input = {.base = 900, .method = DepreciationMethod::Degressif, .coeff = "2", .duree = "1", .start = QDate(2021, 1, 1)};
    EXPECT_EQ(shown(kvb::CalculAmmort(input)), QStringList{"2021|900,00|900,00|0,00|200,00D|0,00"});
}

TEST(Depreciation, DurationsAreWholeYearsAndNothingIsRefused)
{
    const std::pair<const char*, int> cases[] = {{"5", 5}, {"2,6", 3}, {"2.4", 2}, {"0,4", 0}, {"", 0}, {"A", 0}, {"-3", 0}};
    for (const auto& [typed, years] : cases)
        EXPECT_EQ(kvb::DepreciationYears(QString::fromLatin1(typed)), years) << typed;
    EXPECT_TRUE(kvb::CalculAmmort(straight(1000, "0,4", QDate(2021, 1, 1))).isEmpty());
}

TEST(Depreciation, ADisposalCutsTheScheduleAtItsDays)
{
    const QList<ScheduleRow> schedule = kvb::CalculAmmort(straight(1200, "4", QDate(2020, 1, 1)));
    struct Case {
        QDate disposal;
        QStringList rows;
    };
    const Case cases[] = {
        {QDate(2022, 6, 10),
         {"2020|1 200,00|300,00|0,00|25,00L|900,00", "2021|1 200,00|300,00|300,00|25,00L|600,00",
          "2022|1 200,00|133,33|600,00|25,00L|466,67"}},
        // The 31st counts 30 days: a whole year.
        {QDate(2021, 12, 31), {"2020|1 200,00|300,00|0,00|25,00L|900,00", "2021|1 200,00|300,00|300,00|25,00L|600,00"}},
        {QDate(2019, 5, 1), {}},
        // Within the first year, at most the base.
        {QDate(2020, 3, 31), {"2020|1 200,00|75,00|0,00|25,00L|1 125,00"}},
        // After the last year: already written off, nothing is cut.
        {QDate(2026, 3, 1), shown(schedule)},
    };
    for (const Case& c : cases) {
        QList<ScheduleRow> rows = schedule;
        kvb::ProrataCession(rows, c.disposal);
        EXPECT_EQ(shown(rows), c.rows) << c.disposal.toString().toStdString();
    }
}

TEST(Depreciation, TotalsFollowAnAmountTypedByHand)
{
    kvb::DepreciationInput input{.base = 12000, .method = DepreciationMethod::Degressif, .coeff = "1,75", .duree = "5",
                                 .start = QDate(2021, 1, 1)};
    QList<ScheduleRow> rows = kvb::CalculAmmort(input);
    rows[1].montant = 2000;
    kvb::TotalTableau(rows);
    EXPECT_EQ(rows[1].solde, 5800);
    EXPECT_EQ(rows[2].base, 5800) << "a declining row's successor takes its net value";
    EXPECT_EQ(rows[2].anterieur, 6200);
    EXPECT_EQ(rows[4].base, rows[3].base) << "a straight-line row's successor keeps its base";
    EXPECT_EQ(rows[4].solde, 12000 - 4200 - 2000 - 1774.5 - 1647.75 - 1647.75);
}

} // namespace
