// The remittance dates and the range of a statement of one date, walked back to the previous
// remittance of an earlier date or to the owner's first line.
#include "rents/remittance/remittancedates.h"
#include "tests/rents/rentsdbfixture.h"

#include <gtest/gtest.h>

namespace {

class RemittanceDatesTest : public kvbtest::RentsDbTest {
protected:
    qint32 line(qint32 account, const QDate& date, const QString& code, int noEcr = 10)
    {
        db.Execute("INSERT INTO ECR (NOECR, DATE, AVANCE, NUMCPT, MT, CODELF, DEV) VALUES (?, ?, 0, ?, 10, ?, 0)",
                   {noEcr, date, account, code});
        return lastNum("ECR");
    }
};

TEST_F(RemittanceDatesTest, RangeWalksBackToThePreviousRemittance)
{
    const qint32 owner = addAccount("4112", "000051", "PROPRIO");
    const qint32 first = line(owner, QDate(2026, 1, 5), "L01");
    const qint32 january = line(owner, QDate(2026, 1, 31), "REV", 20);
    const qint32 afterJanuary = line(owner, QDate(2026, 2, 3), "L02");
    line(owner, QDate(2026, 2, 28), "L02");
    line(owner, QDate(2026, 2, 28), "REV", 30);
    const qint32 secondOfDay = line(owner, QDate(2026, 2, 28), "REV", 31);
    line(owner, QDate(2026, 3, 2), "L03");
    const struct {
        QDate date;
        QPair<qint32, qint32> range;
    } cases[] = {
        {QDate(2026, 1, 31), {first, january}},
        {QDate(2026, 2, 28), {afterJanuary, secondOfDay}},
        {QDate(2026, 3, 2), {0, 0}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(kvb::RemittanceStatementRange(owner, c.date), c.range) << c.date.toString().toStdString();

    const QList<kvb::RemittanceOfDate> rows = kvb::RemittancesOfDate(1, QDate(2026, 2, 28));
    ASSERT_EQ(rows.size(), 2) << "one row per remittance entry";
    EXPECT_EQ(rows.at(0).noEcr, 30);
    EXPECT_EQ(rows.at(1).noEcr, 31);
    EXPECT_TRUE(kvb::RemittancesOfDate(2, QDate(2026, 2, 28)).isEmpty()) << "a rent owner is no farm owner";
}

TEST_F(RemittanceDatesTest, OnlyTheHundredNewestDates)
{
    const qint32 owner = addAccount("4112", "000052", "PROPRIO");
    const QDate start(2025, 1, 1);
    for (int i = 0; i < 101; ++i)
        line(owner, start.addDays(i), "REV", 5);
    line(owner, start.addDays(200), "REV", 1);
    const QList<QDate> dates = kvb::RemittanceDates(1);
    ASSERT_EQ(dates.size(), 100);
    EXPECT_EQ(dates.first(), start.addDays(100)) << "entry 1 is the opening entry";
    EXPECT_EQ(dates.last(), start.addDays(1));
    EXPECT_TRUE(kvb::RemittanceDates(2).isEmpty());
}

} // namespace
