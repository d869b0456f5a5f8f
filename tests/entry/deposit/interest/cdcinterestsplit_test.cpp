/*
 * Checks the arithmetic of the distribution without a database. An account's lines are cut into
 * segments of constant balance, each with a product of balance by days, and the sum received is
 * then shared in proportion to the products. A filter passed with the period decides which lines
 * count for a migrated account. The caption of the option that excludes settled accounts is
 * checked as well.
 */
#include "entry/deposit/interest/cdcinterestsplit.h"

#include <gtest/gtest.h>

namespace {

using kvb::CdcInterestLine;
using kvb::CdcInterestSegment;

// Day first, as in the printed dates, with 2026 as the default because nearly every date in the
// tables falls in that year.
QDate d(int day, int month, int year = 2026)
{
    return QDate(year, month, day);
}

// One row of the table: the account's lines go in, the segments expected come out in date order.
struct SegmentCase {
    const char* name;
    QList<CdcInterestLine> lines;
    qint32 migNo; // -1: outside the new-DO mode
    QList<CdcInterestSegment> expected;
};

TEST(CdcInterestSplit, SegmentsOfTheTableCases)
{
    // The days are the difference between the two dates: 1 to 10 January is 9 days, so 1000 gives
    // 9000, and 11 to 31 January is 20 days, so 1500 gives 30000. Lines before the period only
    // build the opening balance. A balance of 0 makes no segment: after the -150 of 21/01 nothing
    // more is listed.
    const QList<SegmentCase> cases{
        {"balance before and a movement inside",
         {{1, d(15, 12, 2025), 0, 1000}, {2, d(11, 1), 0, 500}},
         -1,
         {{d(1, 1), d(10, 1), 1000, 9000}, {d(11, 1), d(31, 1), 1500, 30000}}},
        {"every line before the period", {{1, d(1, 11, 2025), 0, 300}, {2, d(2, 12, 2025), 0, 200}}, -1,
         {{d(1, 1), d(31, 1), 500, 15000}}},
        {"same-day lines make one segment",
         {{1, d(5, 1), 0, 100}, {2, d(5, 1), 0, 50}, {3, d(21, 1), 0, -150}},
         -1,
         {{d(5, 1), d(20, 1), 150, 2250}}},
        {"switch-over lines skipped, former currency converted",
         {{1, d(1, 12, 2025), 2, 999}, {2, d(1, 12, 2025), 1, 100}, {3, d(1, 12, 2025), 3, 999}},
         -1,
         {{d(1, 1), d(31, 1), 200, 6000}}},
        {"lines after the migration earn nothing",
         {{3, d(1, 12, 2025), 0, 1000}, {7, d(25, 1), 0, 500}},
         5,
         {{d(1, 1), d(31, 1), 1000, 30000}}},
        {"a line of a later entry dated before the migration day still counts",
         {{3, d(1, 12, 2025), 0, 1000}, {9, d(11, 1), 0, 500}},
         8,
         {{d(1, 1), d(10, 1), 1000, 9000}, {d(11, 1), d(31, 1), 1500, 30000}}},
    };
    for (const SegmentCase& c : cases) {
        // The 2 is the rate for lines in the former currency: the 100 of the switch-over case
        // becomes 200, and 200 x 30 days = 6000.
        kvb::CdcInterestPeriod period{d(1, 1), d(31, 1), 2, {}};
        // Left empty outside the new-DO mode, and then no line is filtered out on account of a
        // migration.
        if (c.migNo >= 0)
            period.modeCounts = [&c](const CdcInterestLine& line) {
                // The migration day is 20 January in each case. Entry 7 of 25/01 is past both
                // entry 5 and that day, so it is left out; entry 9 of 11/01 comes after entry 8
                // but is dated before the day, so it counts.
                return kvb::CdcInterestBeforeMigration(line, c.migNo, d(20, 1), false);
            };
        const QList<CdcInterestSegment> got = kvb::CdcInterestSegments(c.lines, period);
        // Has to stop the test on a difference, as the loop below indexes both lists with the same
        // number.
        ASSERT_EQ(got.size(), c.expected.size()) << c.name;
        for (qsizetype i = 0; i < got.size(); ++i) {
            EXPECT_EQ(got.at(i).first, c.expected.at(i).first) << c.name << " row " << i;
            EXPECT_EQ(got.at(i).last, c.expected.at(i).last) << c.name << " row " << i;
            EXPECT_DOUBLE_EQ(got.at(i).balance, c.expected.at(i).balance) << c.name << " row " << i;
            EXPECT_DOUBLE_EQ(got.at(i).product, c.expected.at(i).product) << c.name << " row " << i;
        }
    }
}

// Entry 0 with a day in 2100 stands for an account with no known migration. The date alone would
// let the line through, so the last argument has to decide.
TEST(CdcInterestSplit, NoMigrationPointEarnsOnlyOnTheOldDeposit)
{
    const CdcInterestLine line{4, d(3, 1), 0, 10};
    EXPECT_TRUE(kvb::CdcInterestBeforeMigration(line, 0, d(31, 12, 2100), true));
    EXPECT_FALSE(kvb::CdcInterestBeforeMigration(line, 0, d(31, 12, 2100), false));
}

TEST(CdcInterestSplit, SharesAndRemainder)
{
    // Shares are rounded to the cent and must still add up to the sum received. 10 over three
    // equal products gives 3.33 three times, 9.99 in all, and the missing 0.01 goes to the last
    // row with a positive product. With no positive product there is nothing to divide by, so the
    // first row takes everything.
    const struct {
        const char* name;
        QList<double> products;
        double received;
        QList<double> expected;
    } cases[] = {
        {"remainder to the last positive row", {100, 100, 100}, 10, {3.33, 3.33, 3.34}},
        {"remainder skips a last zero share", {1, 1, 1, 0}, 10, {3.33, 3.33, 3.34, 0}},
        {"no positive product: all to the first row", {0, 0}, 10, {10, 0}},
        {"a share below 0 is 0", {100, -50}, 10, {10, 0}},
        {"exact shares untouched", {300, 100}, 40, {30, 10}},
    };
    for (const auto& c : cases) {
        const QList<double> got = kvb::CdcInterestShares(c.products, c.received);
        ASSERT_EQ(got.size(), c.expected.size()) << c.name;
        for (qsizetype i = 0; i < got.size(); ++i)
            EXPECT_DOUBLE_EQ(got.at(i), c.expected.at(i)) << c.name << " row " << i;
    }
}

// The wording follows the count: singular for 1, the number shown for 3, a general plural without
// a number for 0. With both flags set the number is left out even for 3, and the limit to the old
// DO is added.
TEST(CdcInterestSplit, ExcludeSettledCaption)
{
    EXPECT_EQ(kvb::CdcExcludeSettledCaption(false, 1, false),
              QStringLiteral("Exclure l'opération relative à un compte 4119 soldé"));
    EXPECT_EQ(kvb::CdcExcludeSettledCaption(false, 3, false),
              QStringLiteral("Exclure les 3 opérations relatives à des comptes 4119 soldés"));
    EXPECT_EQ(kvb::CdcExcludeSettledCaption(true, 3, true),
              QStringLiteral("Exclure les opérations relatives à des comptes 4119 soldés (ancien DO uniquement)"));
    EXPECT_EQ(kvb::CdcExcludeSettledCaption(false, 0, false),
              QStringLiteral("Exclure les opérations relatives à des comptes 4119 soldés"));
}

} // namespace
