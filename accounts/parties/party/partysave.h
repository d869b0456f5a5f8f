// Writing a party record: the INTERV row, its link to the account (CPTINTERV), its link to the
// party it is a beneficiary of (INTERVBENEF), the replaced bank details (RIBHISTO) and the stamp
// of new ones, all in one transaction: a failure at any write leaves every table as it was.
#pragma once

#include "accounts/parties/party/partyform.h"
#include "platform/db/recordset/recordset.h"

namespace kvb {

// Where the record is linked: the CPTINTERV row edited (0 none), the account a new link goes to,
// and the party a beneficiary belongs to (0 none).
struct PartyLinks {
    qint32 numCptInterv = 0;
    qint32 numCptForCptInterv = 0;
    qint32 numIntervForIntervBenef = 0;
};

struct PartySaveResult {
    qint32 numInterv = 0;
    qint32 numCptInterv = 0;   // 0 when no link was written
    bool bankArchived = false; // the replaced bank details went to RIBHISTO
};

// Bank boxes (BQ… but the stamp) or the entry kind differ from the stored record.
bool PartyBankChanged(const PartyForm& form, const platform::db::Recordset& stored);

// Writes the form as checked (no checks of its own). A window opened without link and without
// account writes no link. The form gets the new stamp and the record number. Errors of the
// database go to the caller, with nothing written.
PartySaveResult SavePartyRecord(PartyForm& form, const PartyLinks& links, const PartyAnomalies& anomalies);

} // namespace kvb
