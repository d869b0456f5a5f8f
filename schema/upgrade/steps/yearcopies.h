// The copies of closed years of the open database under its "ANT" folder, named by the annual
// closing "<base>DD-MM-YYYY.MDB": those of one year, and the latest of them.
#pragma once

#include <QString>
#include <QStringList>

namespace kvb {

// The native paths of the year copies of the open database whose name, without ".MDB", ends with
// year, in the folder's name order.
QStringList YearCopiesOf(int year);

// The copy of that year whose closing date (the "DD-MM-YYYY" of its name) is the latest; the first
// listed among equal dates; "" when there is none.
QString LatestYearCopyOf(int year);

// The data folder of the open database (native, ending with "/").
QString OpenDbFolder();

} // namespace kvb
