// Account numbers read from another program's file go into the chart only when they look like
// the chart's own: not empty, not longer than the account-number field, and made of digits and
// of characters some account number of the chart holds. A file with one bad account is refused
// whole.
#pragma once

#include <QSet>
#include <QString>

namespace kvb {

class ImportAccountCheck {
public:
    // Reads the field size and the characters of the chart once.
    ImportAccountCheck();
    bool Acceptable(const QString& accountNumber) const;

private:
    int size_ = 0;
    QSet<QChar> characters_;
};

// The French refusal of a file for a fault (problem) of one of its lines.
QString ImportLineRefusal(const QString& fileName, const QString& problem, const QString& lineText);
// The French refusal of a file for the account of one of its lines: not an account number, or
// (unknown) the number of no account of the chart.
QString ImportAccountRefusal(const QString& fileName, qint64 lineNumber, const QString& lineText, bool unknown = false);
// The French refusal of a file for the amount of one of its lines.
QString ImportAmountRefusal(const QString& fileName, qint64 lineNumber, const QString& lineText);

} // namespace kvb
