// The commodities of a department and their prices (DENREES), which commodity rents are valued
// at, and what keeps one from being deleted.
#pragma once

#include "platform/db/files/database.h"

#include <QString>
#include <vector>

namespace kvb::farm {

// The price format of commodity quantities and prices, index values and land-tax rates.
inline const QString PriceFormat = QStringLiteral("#,###,###,##0.00##");

struct Commodity {
    qint32 num = 0; // 0 until saved
    qint32 numDep = 0;
    QString lib;
    double cours = 0;    // price of the current year
    double coursAnt = 0; // price of the year before
};

// The commodities of the department, in the table's order.
std::vector<Commodity> DepartmentCommodities(platform::db::Database db, qint32 numDep);
// Adds (num 0) or edits the row; answers its NUM.
qint32 SaveCommodity(platform::db::Database db, const Commodity& commodity);
// A lease names it in one of its six rent lines.
bool CommodityInLease(platform::db::Database db, qint32 num);
void DeleteCommodity(platform::db::Database db, qint32 num);

} // namespace kvb::farm
