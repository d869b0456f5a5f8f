// The third parties a lease letter may go to, from the lease's building: its co-ownership manager
// and its two tax offices, in that order, each when the building and that third party exist.
#pragma once

#include "platform/db/files/database.h"

#include <QString>
#include <vector>

namespace kvb {

struct LetterRecipient {
    qint32 num = 0; // TIERS.NUM
    QString ref;    // TIERS.REF
};

std::vector<LetterRecipient> BuildingRecipients(platform::db::Database db, qint32 building);

// The third party of that NUM, num 0 when it does not exist.
LetterRecipient FindLetterRecipient(platform::db::Database db, qint32 num);

} // namespace kvb
