// A beneficiary corrected in the copy of a closed year, for that year's IFU declaration, is
// corrected in the current year's database too.
#pragma once

#include <QtGlobal>

namespace kvb {

// When the open database is a closed year's copy (under "ANT\", accounting date 31/12) and party
// num is a beneficiary there, its IFU_ and ADR fields, ITAUXZERO, CP, LOC and EMAIL are copied
// onto the same party of the current database (data folder + base name + ".mdb"), when it is a
// beneficiary there. Any failure ends it silently: the save in the copy stands.
void CopyIfuBenefToCurrentYear(qint32 num);

} // namespace kvb
