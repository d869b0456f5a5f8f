// The bank details' part of writing an account card back: the purge of the EDI statement lines
// of a general account whose statement setting changed, the archive of replaced details in
// RIBHISTO (EDI subscribers), the "Saisi par" stamp with RIB_REF and RIB_DATE, and BQ_TYPEIBAN.
#pragma once

#include "accounts/saving/cptcardwrite.h"
#include "platform/db/recordset/recordset.h"

namespace kvb {

// Before the boxes are written: the purge, then the archive of the stored details when the card
// changes them (never for a new record: nothing is replaced). True when a RIBHISTO row was added.
bool ArchiveReplacedBankDetails(platform::db::Recordset cpt, const CptCardWrite& card, qint32 num, bool isNew);

// The bank boxes (tags "BQ…" but BQ_SAISIE) differ, untrimmed, from the stored fields.
bool BankBoxesChanged(const platform::db::Recordset& cpt, const CptCardWrite& card);

// After the boxes: the stamp when bankChanged and the bank code box is not locked (the card's
// BQ_SAISIE box follows), then RIB_REF and RIB_DATE from the stamp, then BQ_TYPEIBAN.
void WriteBankStamp(platform::db::Recordset cpt, CptCardWrite& card, bool bankChanged);
void WriteIbanType(platform::db::Recordset cpt, const CptCardWrite& card);

} // namespace kvb
