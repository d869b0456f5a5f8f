// The owner account window's statement letters ("Relevé cumulatif de gérance", "Décompte du
// reversement du"), installed at start-up for the account records.
#pragma once

#include <QDate>
#include <QString>

namespace kvb {

// The letter of the owner in its own document, opened when made: a cumulative statement over the
// period (one date, or end date, TAB, start date) and the entry range, or the statement of the
// remittance of a date. True when a letter was made.
bool PrintOwnerCumulativeStatement(qint32 owner, const QString& period, qint32 first, qint32 last);
bool PrintOwnerRemittanceStatement(qint32 owner, const QDate& date);

void InstallOwnerStatementRoutines();

} // namespace kvb
