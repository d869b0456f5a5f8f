// The rows a fee-note save writes beside the note, inside its transaction: the participations
// between offices (PARTAP, PARTAR), the reduction rules chosen (REMOBLI) and the Perval
// declaration (PERVAL).
#pragma once

#include "fees/note/feenote.h"
#include "fees/saving/feenotesave.h"

namespace kvb {

// The stored note as the save found it.
struct FeeNoteStored {
    bool isNew = true;
    double previousTotal = 0;
    bool settled = false; // TERMINE was 1
};

// A notaries' account's note: the participation due ("NOT2") or to receive ("ACCNOT2"), and the
// participations window's temporary row deleted.
void WriteFeeParticipations(const FeeNote& note, const FeeNoteSaveRequest& request, const FeeNoteStored& stored,
                            double total);

// A REMOBLI row per reduction rule chosen, unless the same row exists.
void WriteFeeReductionRules(const FeeNoteSaveRequest& request);

// The note's Perval row, added or edited when ticked, deleted when not.
void WriteFeePerval(const FeeNoteSaveRequest& request);

} // namespace kvb
