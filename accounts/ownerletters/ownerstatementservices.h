// The letters of an owner account's print choice ("Relevé cumulatif de gérance", "Décompte du
// reversement du") are made by the rent management, which sits above the account records: it
// installs its routines when the program starts. A routine not installed leaves its choice
// disabled.
#pragma once

#include <QDate>
#include <QString>

#include <functional>

namespace kvb {

struct OwnerStatementRoutines {
    // The cumulative statement of the owner: period is one date, or end date, TAB, start date;
    // the entry range first to last. True when a letter was made and shown.
    std::function<bool(qint32 owner, const QString& period, qint32 first, qint32 last)> cumulative;
    // The statement of the owner's remittance of that date. True when a letter was made and shown.
    std::function<bool(qint32 owner, const QDate& date)> remittance;
};

OwnerStatementRoutines& OwnerStatementServices();

} // namespace kvb
