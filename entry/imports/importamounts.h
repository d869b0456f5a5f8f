// Amounts read from another program's file are taken only when written as amounts: digits, the
// file's thousands separator between groups of three, one decimal mark and at most two decimals,
// and no larger than an amount of the books may be. Anything else ("1e308", "NaN", a text,
// "12,345,67") refuses the whole file, as a wrong account does.
#pragma once

#include <QString>

#include <optional>

namespace kvb {

// How a file writes its amounts: its thousands separator (a blank also stands for a no-break
// space) and the decimal marks it may use.
struct ImportAmountFormat {
    QChar thousands;
    QString decimalMarks;
};

// The unsigned amount the text writes; none when it is not an amount or is beyond the books'.
std::optional<double> ReadImportAmount(const QString& text, const ImportAmountFormat& format);

// The French refusal of a file for the amount of one of its lines.
QString ImportAmountRefusal(const QString& fileName, qint64 lineNumber, const QString& lineText);

} // namespace kvb
