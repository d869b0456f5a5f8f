// Reading, writing and deleting a third party of the directory (table TIERS).
#pragma once

#include "accounts/parties/directory/tiersform.h"

namespace kvb {

// The third party num as the window shows it; num stays 0 when it is not in the table. The
// code box is enabled unless the third party is a DAS2 one alone with its code.
TiersForm LoadTiers(qint32 num);

// Before the write, for an office subscribed to the EDI service whose bank boxes are not locked: the
// message naming another record with the same bank details, followed by two CR LF, the bank codes,
// IBAN and BIC then emptied; "" when the details are free.
QString TakeTiersIbanDuplicate(TiersForm& form);

// Writes the form in one transaction: a new row, or the stored one (nothing when another
// workstation deleted it: answers 0). For an office subscribed to the EDI service the replaced
// bank details go to the history when a bank box or the entry kind changed; the "Saisi par" stamp
// is renewed only on such a change. A legal person keeps no family and first name. Answers NUM.
qint32 SaveTiers(TiersForm& form);

// The code is named in the DAS2 labels of the year (the list is gathered at the first call after
// ResetTiersDasCodes): the third party cannot be deleted.
bool TiersUsedInDas2(const QString& code);
void ResetTiersDasCodes();

void DeleteTiers(qint32 num);

} // namespace kvb
