// The codes of the third parties named in DAS2 entry labels ("D2/", "DC/", "DH/" followed by the
// code, or the same after "ANNUL" for a cancelled one), which the DAS2 declaration offers.
#pragma once

#include <QString>
#include <QStringList>

namespace kvb {

// Reads the entry lines of the open accounting database (not advances, NOECR above 1) whose
// label carries one of the prefixes, in label order, and sets the list to "/" followed by each
// distinct code and "/": "/A12/B7/", "/" when none. At most 500 codes.
void CollectDasTiersCodes();

// The same codes as a list, every one of them, in the same order.
QStringList ReadDasTiersCodeList();

// The list as CollectDasTiersCodes last set it; "" before.
QString DasTiersCodes();

} // namespace kvb
