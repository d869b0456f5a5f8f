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

// Requests that share a NOEDI (two workstations numbered at once) get distinct ones: walking the
// request heads (INDICE 1, pieces "E…" and "M…") by NOEDI then NUM, a head with the number of the
// head before it takes the next number above the highest in use, and so do the rows after it
// that still carry the old number (its own lines among them). The first head keeps its number;
// the ini's mark is left alone.
void RenumberDuplicateNoEdi();

// With the EDI link in use: the ini's mark raised to the highest number in use.
void RefreshNoEdi();

} // namespace kvb
