// The statement of a CDC account made from the operation lines received through CDCNet-EDI
// (RELEVE_EDI) that no reconciliation has consumed yet, written into RELEVE in the CFONB record
// form the statement pointing reads: an "01" old balance, one "04" a line, a "07" new balance.
#pragma once

#include <QDate>
#include <QString>

namespace kvb {

// The unpointed lines of the account key (bank, branch and account number run together), up to
// the limit date when it is valid, replace RELEVE in one transaction; their number is answered.
// With none, RELEVE is left as it was and noneMessage holds the information to show.
int LoadEdiStatement(const QString& accountKey, const QDate& limitDate, QString& noneMessage);

// A card invoice goes to the card piece: "C0000000" when the label begins with "FACTURE" and
// holds "CARTE", else the line's own piece.
QString EdiStatementPiece(const QString& label, const QString& piece);

} // namespace kvb
