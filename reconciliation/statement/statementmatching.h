// The rules by which an operation of a bank statement finds its piece among the reconciliation's
// piece totals (in piece order): by amount alone when only one piece has it, otherwise by the
// bank's reference compared with the piece number. File statements (CFONB) and CDCNet-EDI
// statements follow rules of their own.
#pragma once

#include "reconciliation/pointing/pointingsession.h"

#include <QHash>
#include <QList>
#include <QString>
#include <functional>
#include <utility>

namespace kvb {

// The reconciliation's pieces and their totals, in piece order.
using PieceTotals = QList<std::pair<QString, double>>;

// The pieces of each amount, the totals rounded through the amount format, in piece order: read
// once a run, so that an operation finds its pieces without going through them all.
class PieceAmounts {
public:
    explicit PieceAmounts(const PieceTotals& pieces);
    const QStringList& Of(double amount) const;

private:
    QHash<qint64, QStringList> byCents_;
};

// The number that the reference's leading characters form is not zero ("ABC", seven zeros, "E"
// or "B" followed by digits are not numeric).
bool IsNumericReference(const QString& reference);
// The piece fits the compared reference (a letter then the reference): from their second
// character they are equal, or the piece's second character is "0" and they are equal from the
// third.
bool PieceFitsReference(const QString& piece, const QString& compared);

// File statements: "" when no piece is chosen.
QString FileStatementCandidate(const PieceAmounts& pieces, double amount, const QString& reference);
// CDCNet-EDI statements; interest is asked only for a credit whose reference begins with "E".
QString EdiStatementCandidate(const PieceAmounts& pieces, double amount, const QString& reference,
                              const std::function<bool()>& interest);

// The label says the CDC paid interest on a deposit account.
bool IsLibInterets(const QString& label);
// The operation is the interest payment of exactly one receipt line of the list: from the first
// line whose piece begins with "R", one line only has an interest label, the amount and the same
// 14-character reference after the label's first "F".
bool IsInterets(const QString& label, double amount, const QList<PointingRow>& lines);

} // namespace kvb
