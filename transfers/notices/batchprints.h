// The batch prints of the transfers' documents from the accounting menu: the preparatory
// documents of the requests waiting for validation, and the notices of the transfers executed on
// the accounting day. Each asks whether the copies of documents already printed are wanted,
// prints the copies first then the new documents, and keeps the new ones only when the job went
// to paper.
#pragma once

#include <QStringList>

namespace kvb {

// True when requests were waiting for their preparatory document (printed or not).
bool PrintVrtPreparatoires();

// True when processed transfers of the period were found.
bool PrintAvisOpereListe();

// The notices of the daily closing: without question nor print dialog, the notices of the
// transfers whose entry is of the accounting day (a deleted one by its own date) are drawn into a
// job left at the engine's job path for the closing to append to its print, after the copies of
// those already kept when parameter 252 asks for them; the new ones are kept at once, and their
// numbers told so that a closing not confirmed forgets them again.
struct ClosingNotices {
    bool found = false; // processed transfers of the period were found
    int printed = 0;    // notices in the job
    QStringList nums;   // VRTVALID.NUM of the notices kept by this run
};
ClosingNotices PrintAvisOpereListeForClosing();

} // namespace kvb
