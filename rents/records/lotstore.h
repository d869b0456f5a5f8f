// The lot written as one whole: its LOT row and its charges (LOT_CH) rewritten in one
// transaction, the lot number checked again inside it so that two workstations cannot store the
// same number.
#pragma once

#include "platform/db/files/database.h"
#include "platform/vb/variant/variant.h"

#include <QList>
#include <QString>
#include <utility>
#include <vector>

namespace kvb {

// One row of the lot's charges: nature, amount (as shown), fraction, recoverable share.
struct LotChargeRow {
    QString nature;
    QString amount;
    QString fraction;
    QString quotite;
};

// The charges of lot num in the order of their NUM, amounts in the amount format (empty below 0,01).
QList<LotChargeRow> ReadLotCharges(platform::db::Database db, qint32 num);

struct LotStoreResult {
    qint32 num = 0;           // the lot's NUM, 0 when nothing was written
    bool numberTaken = false; // another lot holds the number
};

// Stores lot num (0 for a new lot) with the values given (column, value, coerced as SetField
// does) and NOLOT = noLot, then replaces its charges by the rows holding some text, all or none.
LotStoreResult StoreLot(platform::db::Database db, qint32 num, const QString& noLot,
                        const std::vector<std::pair<QString, platform::Variant>>& values, const QList<LotChargeRow>& charges);

} // namespace kvb
