// Reading a party record into its form: the INTERV row, the share of its account link, and the
// bank-details lock and entry kind an EDI subscriber's office imposes when it is shown.
#pragma once

#include "accounts/parties/party/partyform.h"

namespace kvb {

// The record num into form (its texts, lists, tenant roles, beneficiary data). False, form left
// as a new record, when there is no such record.
bool LoadPartyForm(qint32 num, PartyForm& form);

// The share IFU_PART of the CPTINTERV row link; found is False when there is no such row.
QString LoadPartyShare(qint32 link, bool& found);

// The holder address of the account cptNum into the name, address lines, postcode and locality of
// form. False, form unchanged, when there is no such account.
bool LoadAccountAddress(qint32 cptNum, PartyForm& form);

// The bank boxes are locked: for an EDI subscriber only, details of an existing record used by a
// transfer not yet executed, or a user without the bank-details right.
bool PartyBankLockedAtOpening(const PartyForm& form);

// The entry kind shown at opening: for an EDI subscriber, IBAN from version "8.5" on for a new
// record, and for an existing one whose details are not locked; else the stored kind.
int PartyBankFormatAtOpening(const PartyForm& form);

} // namespace kvb
