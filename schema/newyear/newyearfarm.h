// The reference lists of the farm leases a new office's year opens with: the French departments
// and, in each, the usual commodities of the prefectoral orders, without their prices.
#pragma once

#include "platform/db/files/database.h"

#include <QList>
#include <QString>

namespace kvb {

struct NewYearDepartment {
    QString nodep; // "01", "2A", "971"
    QString lib;
};

// The shipped lists, in their files' order.
QList<NewYearDepartment> NewYearDepartments();
QStringList NewYearCommodities();

// Writes the departments and their commodities into db, when it holds no department yet: a list
// the office made is never added to.
void WriteNewYearFarmLists(platform::db::Database& db);

} // namespace kvb
