// The statements of an annex formula file: "N" + variable number, "=", then either a run of
// account terms ("NUM" general accounts, "CCL" auxiliary ones, each with its root and function)
// or a derived expression over other variables worked out left to right.
#pragma once

#include <QList>
#include <QString>

#include <functional>
#include <optional>

namespace kvb {

// Highest variable a formula file may define.
inline constexpr int AnnexVariableLast = 1030;

struct AnnexStatement {
    int variable = 0;
    QString expression;
    bool account = false; // holds "NUM" or "CCL"
};

// One line of a formula file: the comment (from the first "'") dropped, then trimmed. Nothing for
// an empty line and for a line that is no statement ("N", a number, "=" in column 5) or names a
// variable beyond the last.
std::optional<AnnexStatement> AnnexStatementOf(const QString& line);

// The function of an account term.
enum class AnnexFunction { Balance, DebitBalance, CreditBalance, Debits, Credits, DebitCarry, CreditCarry, MonthMovement };

struct AnnexTerm {
    QChar op = QLatin1Char('+');
    bool auxiliary = false; // "CCL": auxiliary accounts by their class
    QString selector;       // the three letters as written
    QString root;           // digits without their leading zeros ("0" when none)
    AnnexFunction function = AnnexFunction::Balance;
};

// The terms of an account statement, in order.
QList<AnnexTerm> AnnexTermsOf(const QString& expression);

// The function's code as written after the root; "SLD" for the balance.
QString AnnexFunctionCode(AnnexFunction function);

// total op value; a division by zero gives 0.
double AnnexApply(QChar op, double total, double value);

// The value of a derived expression, left to right from 0. variable(n) answers "N" operands,
// formLine(operand) the "L" ones. A number counts only after "*" or "/"; an empty operand is 0.
double AnnexDerivedValue(const QString& expression, const std::function<double(int)>& variable,
                         const std::function<double(const QString&)>& formLine);

} // namespace kvb
