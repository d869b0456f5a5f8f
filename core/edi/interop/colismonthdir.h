// The folder of a month's REAL parcels: the office's CSN folder ("FICEN\") followed by the month as
// "YYYYMM" and "\".
#pragma once

#include <QString>

namespace kvb {

// The month folder of date ("DD/MM/YYYY"), not made.
QString ColisMonthDir(const QString& date);

// The month folder of date ("DD/MM/YYYY"), made with its parents when missing.
QString MakeColisMonthDir(const QString& date);

} // namespace kvb
