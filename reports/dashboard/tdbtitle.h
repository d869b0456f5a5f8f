// What qualifies a dashboard's title: printed by the daily closing it has none; otherwise
// " INTERMÉDIAIRE" while entries are posted beyond the last closing on or after the accounting
// date, else the rank of the report date's last closing, " " + " n°" + rank, else " INTERMÉDIAIRE".
#pragma once

#include "platform/db/files/database.h"

#include <QString>

namespace kvb {

QString TdbTitleQualifier(const QString& date, platform::db::Database database);

} // namespace kvb
