// The remitted emoluments: which reduction notes a period lists, the note each reduces, and the
// contributions due on the amounts.
#include "fees/lists/remittedemoluments.h"
#include "tests/fees/lists/remittedfixture.h"

namespace {

using kvb::RemittedPeriod;

class RemittedEmoluments : public kvbtest::RemittedTest {
protected:
    // Keeps the loader's order, so the cases check the order of the notes too. The year is fixed
    // at 2024.
    QStringList listed(RemittedPeriod period)
    {
        QStringList numbers;
        for (const kvb::RemittedNote& n : kvb::LoadRemittedNotes(period, 2024))
            numbers << n.note.ntaxe;
        return numbers;
    }
};

TEST_F(RemittedEmoluments, PeriodsAndQuarters)
{
    EXPECT_EQ(kvb::RemittedPeriodStart(RemittedPeriod::Q2, 2024), QDate(2024, 4, 1));
    EXPECT_EQ(kvb::RemittedPeriodEnd(RemittedPeriod::Q2, 2024), QDate(2024, 6, 30));
    EXPECT_EQ(kvb::RemittedPeriodEnd(RemittedPeriod::Q4, 2024), QDate(2024, 12, 31));
    EXPECT_EQ(kvb::RemittedPeriodStart(RemittedPeriod::Year, 2024), QDate(2024, 1, 1));

    // Each note has its own date and a separate line date. 0012R has them on either side of the
    // year's end: it is expected in the year's list but not in Q4's. 0013R has both in 2023 and
    // appears nowhere.
    reduction("0010R", QDate(2024, 2, 1), 100, QDate(2024, 2, 3));
    reduction("0011R", QDate(2024, 5, 1), 50, QDate(2024, 5, 2), "REMCOL");
    reduction("0012R", QDate(2024, 12, 1), 70, QDate(2025, 1, 5)); // its line after the year's end
    reduction("0013R", QDate(2023, 12, 1), 20, QDate(2023, 12, 5));
    const qint32 zero = reduction("0014R", QDate(2024, 3, 1), 0, QDate(2024, 3, 2));
    // With a total that is not zero, only the zero line can keep this note out.
    db.Execute("UPDATE TAXE SET TOTAL=10 WHERE NUM=?", {zero}); // its only line is zero
    note({.ntaxe = "0015", .date = QDate(2024, 2, 1), .total = 100}); // not a reduction note
    const struct {
        RemittedPeriod period;
        QStringList numbers;
    } cases[] = {
        {RemittedPeriod::Year, {"0010R", "0011R", "0012R"}},
        {RemittedPeriod::Q1, {"0010R"}},
        {RemittedPeriod::Q2, {"0011R"}},
        {RemittedPeriod::Q3, {}},
        {RemittedPeriod::Q4, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(listed(c.period), c.numbers) << int(c.period);
}

TEST_F(RemittedEmoluments, TheSourceIsTheLetteredNoteOfTheSameDate)
{
    // 12345R has three candidates: 12345 of the same day, 12345A of the same day and 12345B of the
    // next day. The lettered one of the same day wins.
    const QDate day(2024, 3, 4);
    note({.ntaxe = "12345", .date = day, .objet = "VENTE"});
    note({.ntaxe = "12345A", .date = day, .objet = "VENTE A"});
    note({.ntaxe = "12345B", .date = QDate(2024, 3, 5), .objet = "VENTE B"});
    reduction("12345R", day, 100, day);
    note({.ntaxe = "20000", .date = QDate(2024, 1, 2), .objet = "DONATION"});
    note({.ntaxe = "20000A", .date = day, .objet = "DONATION A"});
    reduction("20000R", day, 100, day);
    // A reduction without a source is still listed, with an empty source.
    reduction("30000R", day, 100, day); // no source
    const QList<kvb::RemittedNote> notes = kvb::LoadRemittedNotes(RemittedPeriod::Year, 2024);
    ASSERT_EQ(notes.size(), 3);
    EXPECT_EQ(notes[0].source->ntaxe, QStringLiteral("12345A"));
    EXPECT_EQ(notes[1].source->ntaxe, QStringLiteral("20000A"));
    EXPECT_FALSE(notes[2].source.has_value());
    // The loaded amount keeps the negative sign of its line, whereas RemittedAmountsOf gives it as
    // positive.
    EXPECT_DOUBLE_EQ(notes[0].remitted, -100);
}

TEST_F(RemittedEmoluments, ContributionsByKind)
{
    // On 250: 4 % gives 10, 1 % gives 2.5 and 0.5 % gives 1.25. The fixture dates the rates
    // 01/01/2000, so they already apply on 15/04/2024.
    rates("0.01", "0.005");
    const QDate day(2024, 3, 4);
    reduction("0100R", day, 250, day);
    reduction("0101R", day, 80, day, "REMCOL");
    const QList<kvb::RemittedNote> notes = kvb::LoadRemittedNotes(RemittedPeriod::Year, 2024);
    ASSERT_EQ(notes.size(), 2);
    const kvb::RemittedAmounts client = kvb::RemittedAmountsOf(notes[0], QDate(2024, 4, 15));
    EXPECT_DOUBLE_EQ(client.remitted, 250);
    EXPECT_DOUBLE_EQ(client.crpcen, 10);
    EXPECT_DOUBLE_EQ(client.csn, 10);
    EXPECT_DOUBLE_EQ(client.chamber, 2.5);
    EXPECT_DOUBLE_EQ(client.regional, 1.25);
    // A "REMCOL" note owes only the first contribution, 80 x 4 % = 3.2; the three others stay at
    // zero.
    const kvb::RemittedAmounts colleague = kvb::RemittedAmountsOf(notes[1], QDate(2024, 4, 15));
    EXPECT_DOUBLE_EQ(colleague.crpcen, 3.2);
    EXPECT_DOUBLE_EQ(colleague.csn + colleague.chamber + colleague.regional, 0);
}

} // namespace
