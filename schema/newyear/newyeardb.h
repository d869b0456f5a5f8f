// A new office's accounting year: the tables at version 378 and the rows an office starts with,
// so that accounts can be made and entries posted from the first opening. The one place that
// decides what a new year holds.
#pragma once

#include "platform/db/files/database.h"
#include "schema/newyear/newyearfacts.h"

namespace kvb {

// At path (the file must not exist), made whole or not at all: the tables, the rows the upgrade
// chain leaves in a year it brings from version 1 (newyear.rows), the parameters of the facts, then
// the chart, the journals, the number ranges, entry 1 (the carry-forward of a year with nothing to
// carry) and the tables of the 2016 and 2020 tariffs. Open shared; the caller closes it.
platform::db::Database CreateNewYearDb(const QString& path, const NewYearFacts& facts);

// At path (the file must not exist), the year CreateNewYearDb would make for facts, copied from
// made, a year it made for other facts (another office's title, other dates, another folder): what
// the facts and the folder decide is written again, whole or not at all. Copying is several times
// cheaper than making the tables and the tariffs again. Open shared; the caller closes it.
platform::db::Database CopyNewYearDb(const QString& made, const QString& path, const NewYearFacts& facts);

} // namespace kvb
