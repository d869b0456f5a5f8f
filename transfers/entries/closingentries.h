// The entries an accepted migration or matter-closing transfer adds: the one-line move mirrored
// on the client's 4119 account, and the receipt the CDC gets for a closing.
#pragma once

#include <QDate>
#include <QString>

namespace kvb {

// GenereEcrMigration4119: the line of journal 41 on account num4119 for a transfer between the
// deposit accounts, debit for the old DO towards the DCN; a label with a "-" is cut there and
// given the case reference. The debit marks the account as migrated.
void GenereEcrMigration4119(int advance, qint32 noEcr, const QDate& date, const QString& piece, qint32 num4119,
                            QString& label, double amount, const QString& caseRef);

// GenereRecuCDC: the closing entry (noEcr, advance) becomes a receipt: "R" with its receipt row
// when the receipts journal prints them, else the manual receipt number asked. Always "".
QString GenereRecuCDC(qint32 noEcr, int advance, const QString& ediPiece);

} // namespace kvb
