/*
 * Checks the reading of annex formula lines without a database: splitting a line into variable and
 * expression, cutting an account expression into terms, and calculating an expression made of
 * other variables. The calculation gets its values through two callbacks, one by variable number
 * and one by form line name, which the tests replace with fixed figures. A last test runs random
 * lines through the three functions in turn.
 */
#include "reports/annex/annexformula.h"

#include <QRandomGenerator>

#include <gtest/gtest.h>

namespace {

TEST(AnnexStatementOf, CommentsNumbersAndKinds)
{
    struct Case {
        const char* line;
        bool statement;
        int variable;
        const char* expression;
        bool account;
    };
    // A statement is "N", three digits and "=" in the fifth column, counted after leading blanks.
    // An apostrophe starts a comment, which is cut before the kind is decided: the last case keeps
    // its variable, but has an empty expression and is no account statement although the comment
    // names one.
    const Case cases[] = {
        {"N045=NUM512", true, 45, "NUM512", true},
        {"  N801=NUM709611+NUM709621 'AUTRES REMISES  ", true, 801, "NUM709611+NUM709621", true},
        {"N808=N804+N805+N806+N802+N803+N807+N801 'TOTAL EMOL HONO", true, 808, "N804+N805+N806+N802+N803+N807+N801", false},
        {"N010= CCL4110SC ", true, 10, "CCL4110SC", true},
        {"' a whole comment line", false, 0, "", false},
        {"", false, 0, "", false},
        {"N045", false, 0, "", false},          // truncated
        {"N045NUM512", false, 0, "", false},    // no "="
        {"X045=NUM512", false, 0, "", false},
        {"N04=NUM512", false, 0, "", false},    // "=" out of its column
        {"N999=N1+N2", true, 999, "N1+N2", false},
        {"N001='NUM512 in a comment", true, 1, "", false},
    };
    for (const Case& c : cases) {
        const auto statement = kvb::AnnexStatementOf(QString::fromUtf8(c.line));
        ASSERT_EQ(statement.has_value(), c.statement) << c.line;
        // For a rejected line there is no statement to look into.
        if (!statement)
            continue;
        EXPECT_EQ(statement->variable, c.variable) << c.line;
        EXPECT_EQ(statement->expression, QString::fromUtf8(c.expression)) << c.line;
        EXPECT_EQ(statement->account, c.account) << c.line;
    }
}

TEST(AnnexTermsOf, OperatorsSelectorsRootsAndFunctions)
{
    const QList<kvb::AnnexTerm> terms = kvb::AnnexTermsOf("NUM512+CCL4110SD-NUM7061CC*NUM00401[?]/NUM0RDNUM7RC");
    ASSERT_EQ(terms.size(), 6);
    struct Want {
        char op;
        bool auxiliary;
        const char* root;
        kvb::AnnexFunction function;
    };
    // A term without a sign before it counts as "+", be it the first or one that follows another
    // directly, as NUM7RC does. Leading zeros go from the root, so 00401 becomes 401, but a lone 0
    // stays. CCL marks an auxiliary term, and no suffix means the balance.
    const Want wants[] = {
        {'+', false, "512", kvb::AnnexFunction::Balance},    {'+', true, "4110", kvb::AnnexFunction::DebitBalance},
        {'-', false, "7061", kvb::AnnexFunction::Credits},   {'*', false, "401", kvb::AnnexFunction::MonthMovement},
        {'/', false, "0", kvb::AnnexFunction::DebitCarry},   {'+', false, "7", kvb::AnnexFunction::CreditCarry},
    };
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(terms[i].op, QLatin1Char(wants[i].op)) << i;
        EXPECT_EQ(terms[i].auxiliary, wants[i].auxiliary) << i;
        EXPECT_EQ(terms[i].root, QLatin1String(wants[i].root)) << i;
        EXPECT_EQ(terms[i].function, wants[i].function) << i;
    }
    // The balance has a code of its own here, although formulas write it without a suffix.
    EXPECT_EQ(kvb::AnnexFunctionCode(kvb::AnnexFunction::Balance), "SLD");
    EXPECT_EQ(kvb::AnnexFunctionCode(kvb::AnnexFunction::MonthMovement), "[?]");
}

TEST(AnnexDerivedValue, LeftToRightWithItsOperandRules)
{
    // Values for the table below: N1 is 10, N2 is 4, N3 is 2, and other variables are 0.
    const auto variable = [](int n) { return n == 1 ? 10.0 : n == 2 ? 4.0 : n == 3 ? 2.0 : 0.0; };
    const auto formLine = [](const QString& operand) { return operand == QLatin1String("L17") ? 100.0 : 0.0; };
    struct Case {
        const char* expression;
        double value;
    };
    // Operators apply strictly in turn: N1+N2*N3 is (10+4)*2 = 28. A plain number counts after "*"
    // or "/" but is worth 0 after "+" or "-". N1+*N2 adds 0 for the empty operand, then
    // multiplies: 10*4 = 40. Dividing by zero gives 0, and a variable number too long for an
    // integer reads as 0 instead of failing.
    const Case cases[] = {
        {"N1+N2*N3", 28},     // no precedence
        {"-N1+N2", -6},       // a leading "-" negates the first operand
        {"N1*-N2", 6},        // a "-" after an operator replaces it
        {"N1*100", 1000},     // a number multiplies
        {"N1/4", 2.5},
        {"N1+100", 10},       // but adds nothing
        {"N1-100", 10},
        {"N1/N9", 0},         // division by zero
        {"N1/0", 0},
        {"N1+*N2", 40},       // an empty operand adds 0, then times 4
        {"N1+N500", 10},      // never defined
        {"L17-N1", 90},
        {"L99+N1", 10},       // no such form line
        {"N1+", 10},
        {"", 0},
        {"N99999999999999999999999+N1", 10},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(kvb::AnnexDerivedValue(QString::fromUtf8(c.expression), variable, formLine), c.value) << c.expression;
}

// Truncated statements, random bytes and huge numbers read without a crash.
TEST(AnnexFormulaFuzz, AnyTextReadsWithoutACrash)
{
    // A fixed seed gives the same lines on each run, so a failure can be repeated.
    QRandomGenerator random(20240415);
    const QString alphabet = QStringLiteral("N0123456789=+-*/NUMCCLSDRC[?]' \r\t.eE\xe9");
    // Variables read as 1 here and form lines as 0.
    const auto zero = [](int) { return 1.0; };
    const auto none = [](const QString&) { return 0.0; };
    for (int round = 0; round < 3000; ++round) {
        QString line;
        const int size = int(random.bounded(40));
        for (int i = 0; i < size; ++i) {
            // Even rounds draw from the characters of real formulas, so that many lines come close
            // to being valid. Odd rounds take arbitrary UTF-16 units from 1 to 0xFFFE, unpaired
            // surrogates included.
            line += round % 2 == 0 ? alphabet[int(random.bounded(int(alphabet.size())))]
                                   : QChar(char16_t(random.bounded(1, 0xFFFF)));
        }
        if (const auto statement = kvb::AnnexStatementOf(line)) {
            // An accepted variable number must lie between 0 and AnnexVariableLast, however odd
            // the line.
            EXPECT_GE(statement->variable, 0);
            EXPECT_LE(statement->variable, kvb::AnnexVariableLast);
        }
        for (const kvb::AnnexTerm& term : kvb::AnnexTermsOf(line))
            EXPECT_FALSE(term.root.isEmpty());
        // The result is not looked at; the point is that the call returns.
        kvb::AnnexDerivedValue(line, zero, none);
    }
}

} // namespace
