// Amounts read from a file another program wrote (a bank, the CDC, the deed or payroll software, the
// tariff's sources) are taken only when written as amounts: an optional minus sign where the field
// may be negative, digits, the file's thousands separator between groups of three, one decimal mark
// and no more decimals than the field holds, and no larger than the field may be. Anything else
// ("12O,50", "1,5E300", "NaN", "12,345,67", 23 digits) is refused, never read as far as it goes.
// Counts (of operations, of beneficiaries, of errors) are read the same way: digits alone, within
// the bound the reader sets ("21e308", "-3", "2,5" are no counts).
#pragma once

#include <QString>

#include <optional>

namespace kvb {

// How a file writes its amounts: its thousands separator (a blank also stands for a no-break
// space and a narrow one; none when null) and the decimal marks it may use, the most decimals, whether a leading
// "-" is allowed, and the largest amount the field holds (0: the largest amount of the books).
struct ImportAmountFormat {
    QChar thousands;
    QString decimalMarks;
    int decimals = 2;
    bool negative = false;
    double largest = 0;
};

// The French form of the files that write their amounts as the program prints them: "1234,56",
// "1 234,56" (a blank, a no-break space or a narrow one between the groups), "-12,5".
ImportAmountFormat FrenchFileAmounts(bool negative = false);

// The amount the text writes; none when it is not an amount or is beyond the field.
std::optional<double> ReadImportAmount(const QString& text, const ImportAmountFormat& format);

// What is wrong with an amount of a received file, in French, naming the file, the line and the text.
QString RefusedAmountText(const QString& fileName, qint64 lineNumber, const QString& text);

// The count the text writes (blanks around it allowed); none when it is not digits alone or is
// beyond largest.
std::optional<qint64> ReadImportCount(const QString& text, qint64 largest);

// What is wrong with a count of a received file, in French, naming the file, the line and the text.
QString RefusedCountText(const QString& fileName, qint64 lineNumber, const QString& text);

} // namespace kvb
