// The detail text of an adjustment rubric read into rows and written back: whole lines only,
// whatever the text holds, and the amounts the dialog accepts.
#include "accounts/landincome/adjustmentrows.h"
#include "core/settings/amountsettings.h"

#include <QRandomGenerator>
#include <gtest/gtest.h>

namespace {

class AdjustmentRows : public ::testing::Test {
protected:
    // The amount format is shared by the whole program; setting it before each test keeps results
    // independent of the tests run earlier.
    void SetUp() override { kvb::SetAmountFormat(QStringLiteral("##,###,###,##0.00")); }
};

TEST_F(AdjustmentRows, RoundTripWithAndWithoutAddresses)
{
    // Rows are separated by carriage returns and fields by TABs. The lot follows the ten
    // characters of the date directly, so "01/02/20261" is 01/02/2026 and lot 1.
    const QString plain = QStringLiteral("01/02/20261\tPEINTURE\t1 200,00\t\t\r03/02/2026\tVITRE\t-10,50\t\t");
    EXPECT_EQ(kvb::WriteAdjustmentRows(kvb::ReadAdjustmentRows(plain), false), plain);
    // Five address fields follow the amount. The third is empty and must keep its place, or the
    // town would no longer be at index 4.
    const QString works = QStringLiteral("01/03/20267\tTOITURE\t900,00\tADR1\tADR2\t\tADR4\t75001 PARIS\t\t");
    const auto rows = kvb::ReadAdjustmentRows(works);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].lot, "7");
    EXPECT_EQ(rows[0].address[4], "75001 PARIS");
    EXPECT_EQ(kvb::WriteAdjustmentRows(rows, true), works);
}

TEST_F(AdjustmentRows, AmountLimits)
{
    const struct {
        double amount;
        bool accepted;
    } cases[] = {{99999.99, true}, {-99999.99, true}, {100000, false}, {-100000, false}, {1234567, false}, {0, true}};
    for (const auto& c : cases)
        EXPECT_EQ(kvb::AdjustmentAmountAccepted(c.amount), c.accepted) << c.amount;
}

// Truncated lines, missing TABs and random bytes: the reader keeps the whole lines it finds and
// what it writes back reads the same again.
TEST_F(AdjustmentRows, DamagedTextKeepsOnlyWholeLines)
{
    const QString whole = QStringLiteral("01/02/2026\tLOYER\t100,00\t\t");
    // Three TABs make a line whole, whatever the fields hold: "\t\t" gives no row but "\t\t\t"
    // gives one.
    const QString cases[] = {
        whole.left(5),
        whole.left(15),
        QStringLiteral("01/02/2026LOYER100,00"),
        QStringLiteral("\t\t"),
        QStringLiteral("\r\r\r"),
        QStringLiteral("\t\t\t"),
        whole + QStringLiteral("\r") + whole.left(12),
    };
    for (const QString& text : cases) {
        const auto rows = kvb::ReadAdjustmentRows(text);
        for (const auto& row : rows)
            EXPECT_TRUE(text.contains(row.label)) << text.toStdString();
        // Rows whose amount is "0,00" are not written back, so they are left out of the expected
        // count.
        EXPECT_EQ(kvb::ReadAdjustmentRows(kvb::WriteAdjustmentRows(rows, true)).size(),
                  size_t(std::count_if(rows.begin(), rows.end(), [](const auto& r) { return r.amount != "0,00"; })));
    }
    EXPECT_EQ(kvb::ReadAdjustmentRows(whole + QStringLiteral("\r") + whole.left(12)).size(), 1u);

    // A fixed seed repeats the same 500 texts on each run, so a failure can be reproduced.
    QRandomGenerator random(104);
    for (int round = 0; round < 500; ++round) {
        QString text;
        const int length = int(random.bounded(200));
        for (int i = 0; i < length; ++i) {
            // TAB and carriage return each get about one draw in ten, often enough for whole lines
            // to appear among the noise.
            const int pick = int(random.bounded(10));
            text += pick == 0 ? QChar(u'\t') : pick == 1 ? QChar(u'\r') : QChar(char16_t(random.bounded(1, 0x2FF)));
        }
        const auto rows = kvb::ReadAdjustmentRows(text);
        // Counts the whole lines independently of the reader, by the rule of three TABs.
        size_t whole = 0;
        for (const QString& line : text.split(u'\r'))
            whole += line.count(u'\t') >= 3 ? 1 : 0;
        EXPECT_EQ(rows.size(), whole) << text.toStdString();
        const QString written = kvb::WriteAdjustmentRows(rows, true);
        // Compares two written texts, not the original, since broken lines and zero amounts are
        // lost in the first pass.
        EXPECT_EQ(kvb::WriteAdjustmentRows(kvb::ReadAdjustmentRows(written), true), written);
    }
}

} // namespace
