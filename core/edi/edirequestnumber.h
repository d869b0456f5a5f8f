// The EDI request numbers (NOEDI) of the transfers sent to the CDC: the highest one in use, read
// from the pending and archived transfers, and its high-water mark in the program ini, kept per
// database file so that two workstations do not hand out the same number.
#pragma once

#include <QtGlobal>

namespace kvb {

// The highest NOEDI of VRTVALID and of the VIREMENTS rows whose piece begins with "E" or "M";
// withIni: the ini's mark when it is higher. A new request takes the answer + 1.
qint32 GetLastNoEdi(bool withIni);

// Raises the ini's mark to number when number is higher; never lowers it; errors ignored.
void SaveLastNoEdi(qint32 number);

// With the EDI link in use: the ini's mark raised to the highest number in use.
void RefreshNoEdi();

} // namespace kvb
