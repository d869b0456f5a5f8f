// The departmental farm-rent indices (INDICEDEP): one row per published value of a department's
// index, the latest DTMAJ being the current one.
#pragma once

#include "platform/db/files/database.h"

#include <QString>
#include <vector>

namespace kvb::farm {

struct FarmIndex {
    qint32 num = 0;  // 0 until saved
    QString date;    // DTMAJ, "DD/MM/YYYY"
    double indice = 0;
    double prc = 0;  // variation against the previous value, percent
};

// The department's indices, newest first.
std::vector<FarmIndex> DepartmentIndices(platform::db::Database db, qint32 numDep);

// Writes the index: a new row for the department when num names none. The value is stored only
// when above 0 and the variation only when not 0, so that a zero typed keeps what the row held.
// Answers the row's NUM.
qint32 SaveFarmIndex(platform::db::Database db, qint32 numDep, const FarmIndex& index);

void DeleteFarmIndex(platform::db::Database db, qint32 num);

} // namespace kvb::farm
