// How a statement operation finds its piece: by amount alone, by the bank's reference compared
// with the piece number, the file and CDCNet-EDI rules side by side, and the interest test.
#include "reconciliation/statement/statementmatching.h"
#include "core/settings/amountsettings.h"

#include <gtest/gtest.h>

namespace {

class StatementMatchingTest : public ::testing::Test {
protected:
    void SetUp() override { kvb::SetAmountFormat(QStringLiteral("##,###,###,##0.00")); }

    // In piece order, as the reconciliation's totals come.
    const kvb::PieceAmounts pieces{kvb::PieceTotals{
        {"B0000012", 300},      {"E0000045", 250},     {"E0000046", 250},   {"L0234567", -150},
        {"L1234567", -150},     {"L1234567X", -150.01}, {"P0000003", -42.5}, {"R0000001", 80},
        {"R0000002", 0.1 + 0.2}, {"V0007777", -99},
    }};
};

TEST_F(StatementMatchingTest, NumericReferences)
{
    const struct {
        const char* reference;
        bool numeric;
    } cases[] = {{"1234567", true}, {" 12", true}, {"12AB", true}, {"", false}, {"ABC", false},
                 {"0000000", false}, {"E0000045", false}, {"B0000012", false}};
    for (const auto& c : cases)
        EXPECT_EQ(kvb::IsNumericReference(QString::fromLatin1(c.reference)), c.numeric) << c.reference;
    EXPECT_TRUE(kvb::PieceFitsReference("L1234567", "X1234567"));
    EXPECT_TRUE(kvb::PieceFitsReference("L0234567", "X1234567"));
    EXPECT_FALSE(kvb::PieceFitsReference("L2234567", "X1234567"));
}

TEST_F(StatementMatchingTest, FileRules)
{
    const struct {
        double amount;
        const char* reference;
        const char* piece;
    } cases[] = {
        {-150, "1234567", "L0234567"},   // the first piece of the amount that fits, in piece order
        {-150.01, "1234567", ""},        // L1234567X does not fit
        {-150, "7654321", ""},           // the amount but no piece that fits
        {-99, "ABC", "V0007777"},        // not numeric: the only piece of the amount
        {250, "ABC", ""},                // not numeric and two pieces of the amount
        {250, "E0000046", ""},           // a lettered reference is not numeric either
        {0.3, "", "R0000002"},           // totals are compared once rounded to the cent
        {12, "1", ""},                   // no piece of the amount
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reference);
        EXPECT_EQ(kvb::FileStatementCandidate(pieces, c.amount, QString::fromLatin1(c.reference)), QString::fromLatin1(c.piece));
    }
}

TEST_F(StatementMatchingTest, EdiRules)
{
    const struct {
        double amount;
        const char* reference;
        bool interest;
        const char* piece;
    } cases[] = {
        {250, "E0000046", false, "E0000046"}, // a transfer: only the piece of exactly that text
        {250, "E0000047", false, ""},
        {250, "E0000047", true, "E0000045"},  // an interest line: the first piece of the amount
        {-150, "E0234567", true, ""},         // interest is for credits only
        {80, "1234567", false, ""},           // a credit with a numeric reference is never matched
        {-150, "1234567", false, "L0234567"}, // a debit with a numeric reference: the piece rules
        {-42.5, "P1234", false, "P0000003"},  // "P" and "C" references are dropped: by amount alone
        {-42.5, "C1234", false, "P0000003"},
        {250, "", false, ""},                 // no reference and two pieces of the amount
        {250, "ABC", false, ""},              // neither numeric nor "E" nor "B"
        {300, "B0000012", false, "B0000012"}, // a deposit: exactly that piece
        {300, "B0000013", false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.reference) + (c.interest ? " interest" : ""));
        const QString piece =
            kvb::EdiStatementCandidate(pieces, c.amount, QString::fromLatin1(c.reference), [&c] { return c.interest; });
        EXPECT_EQ(piece, QString::fromLatin1(c.piece));
    }
}

TEST_F(StatementMatchingTest, AnInterestLineIsTheOnlyReceiptLineOfItsReferenceAndAmount)
{
    const QString label = QStringLiteral("INTERETS VERSES POUR LE COMPTE DO F12345678901234 2026");
    const auto line = [](const char* piece, double mt, const QString& text) {
        return kvb::PointingRow{.piece = QString::fromLatin1(piece), .mt = mt, .label = text};
    };
    const QList<kvb::PointingRow> one{line("L0000001", 12.5, label), line("R0000001", 1, QStringLiteral("LOYER")),
                                      line("V0000001", 12.5, label)};
    const QList<kvb::PointingRow> two{line("R0000001", 12.5, label), line("V0000001", 12.5, label)};
    const QList<kvb::PointingRow> noReceipt{line("V0000001", 12.5, label)};
    const struct {
        const char* name;
        QString statementLabel;
        double amount;
        const QList<kvb::PointingRow>* lines;
        bool interest;
    } cases[] = {
        {"one after the first receipt", label, 12.5, &one, true},
        {"two lines", label, 12.5, &two, false},
        {"no receipt", label, 12.5, &noReceipt, false},
        {"another amount", label, 12.4, &one, false},
        {"another reference", QStringLiteral("INTERETS VERSES POUR LE COMPTE DO F99999999999999"), 12.5, &one, false},
        {"no F", QStringLiteral("INTERETS VERSES"), 12.5, &one, false},
        {"not interest", QStringLiteral("VIREMENT F12345678901234"), 12.5, &one, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(kvb::IsInterets(c.statementLabel, c.amount, *c.lines), c.interest);
    }
    EXPECT_TRUE(kvb::IsLibInterets(QStringLiteral("INTÉRETS VERSÉS")));
    EXPECT_FALSE(kvb::IsLibInterets(QStringLiteral("interets verses")));
}

} // namespace
