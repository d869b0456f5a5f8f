// The formulas of the paper forms' computed boxes.
#include "declarations/vat/declformula.h"

#include "core/settings/amountsettings.h"

#include <gtest/gtest.h>

namespace {

using namespace kvb::declarations;

// An operand or result never waits for a stronger operator: each one is applied to the running
// value. Dividing by zero makes that value 0 and the evaluation goes on, so "A/E+5" with E at 0
// gives 0, then 5. An empty formula is worth 0.
TEST(DeclFormula, LeftToRightWithoutPrecedence)
{
    const QMap<QString, double> values = {{"A", 1000}, {"B", 200}, {"C", 50}, {"E", 0}};
    // An operand missing from the table is read as a number, so the "2" of "C*2+1" needs no entry.
    // QMap keys are case-sensitive: "a + b" finds A and B only because the evaluator trims and
    // upper-cases operands before asking.
    const auto value = [&values](const QString& operand) { return values.value(operand, operand.toDouble()); };
    const struct {
        const char* formula;
        double result;
    } cases[] = {
        {"A-B+C", 850},  {"C*2+1", 101}, {"1+C*2", 102}, // (1 + 50) × 2
        {"A/E", 0},      {"A/E+5", 5},   {"a + b", 1200}, // operands upper-cased and trimmed
        {"C*E", 0},      {"", 0},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(EvalDeclFormula(QString::fromLatin1(c.formula), value), c.result) << c.formula;
}

// Boxes 29, 30, 31 and 32 of the VAT return, and the credit and net boxes.
DeclTextBoxes vatBoxes(const char* gross, const char* deductible)
{
    // Formulas name codes, the part of the tag before ";", and not the box numbers on the left.
    // "29;=18-25" in box 15 needs code 18 from box 20 and code 25 from box 26, so one pass in
    // ascending box order would read them still empty. Codes without a box here, such as 13 or 21,
    // add nothing.
    return {
        {8, {"9", ""}},
        {15, {"29;=18-25", ""}},
        {16, {"26;=25-18", ""}},
        {20, {"18;=9+11+13+15+17", ""}},
        {7, {"8", ""}},
        {24, {"22", QString::fromLatin1(deductible)}},
        {26, {"25;=21+22+23+24", ""}},
        {41, {"30", "200"}},
        {42, {"31", "50"}},
        {43, {"32;=29-30+31", ""}},
        {10, {"11", QString::fromLatin1(gross)}},
    };
}

TEST(DeclFormula, VatBoxesNeverShowANegativeNetOrCredit)
{
    // Code 32 works from the net already blanked, not from the raw difference. For 100 against
    // 300, 18-25 is -200 and code 29 stays empty, so code 32 is 0 - 200 + 50 = -150; it keeps its
    // sign, unlike the net and the credit.
    const struct {
        const char* gross;
        const char* deductible;
        const char* net;
        const char* credit;
        const char* toPay;
    } cases[] = {
        {"1 000", "0", "1 000", "", "850"},
        {"100", "300", "", "200", "-150"},     // more deductible than due: the credit, no net
        {"1 234,60", "0", "1 235", "", "1 085"}, // whole units
        {"", "", "", "", "-150"},
    };
    kvb::SetAmountFormat(QStringLiteral("##,###,###,##0.00"));
    for (const auto& c : cases) {
        DeclTextBoxes boxes = vatBoxes(c.gross, c.deductible);
        ComputeVatBoxes(boxes);
        EXPECT_EQ(boxes[15].text, QString::fromLatin1(c.net)) << c.gross;
        EXPECT_EQ(boxes[16].text, QString::fromLatin1(c.credit)) << c.gross;
        EXPECT_EQ(boxes[43].text, QString::fromLatin1(c.toPay)) << c.gross;
    }
}

TEST(DeclFormula, TimBoxesCountAndMultiply)
{
    kvb::SetAmountFormat(QStringLiteral("##,###,###,##0.00"));
    // "T20" means code 20, held by box 21, and not box 20, whose own code is 15. Box 15 is
    // therefore 219 + 0 + 10 = 229. Box 7 is 2,5 + 0 + 1 = 3,5, the empty code 92 counting as
    // zero, and box 9 is 3,5 × 62,50 = 218,75 before rounding.
    DeclTextBoxes boxes = {
        {7, {"7;=T91+T92+T955", ""}}, {8, {"8", "62,50"}},   {9, {"9;=T7*T8", ""}},  {13, {"91", "2,5"}},
        {14, {"955", "1"}},           {18, {"92", ""}},       {21, {"20", "10,00"}},  {20, {"15;=T9+T12", ""}},
        {15, {"15;=T9+T12+T20", ""}}, {10, {"10;=T1+T2", ""}}, {12, {"12;=T10*T11", ""}},
    };
    ComputeTimBoxes(boxes, 3);
    EXPECT_EQ(boxes[7].text, QStringLiteral("3,5"));
    EXPECT_EQ(boxes[9].text, QStringLiteral("219,00")); // 218,75 in whole units
    EXPECT_EQ(boxes[10].text, QStringLiteral("0"));
    EXPECT_EQ(boxes[12].text, QStringLiteral("0,00"));   // "=T10*T11" with box 11 missing
    EXPECT_EQ(boxes[20].text, QStringLiteral("219,00"));
    EXPECT_EQ(boxes[15].text, QStringLiteral("229,00"));
}

} // namespace
