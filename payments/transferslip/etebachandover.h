// The hand-over of the transfer file to the journal's ETEBAC path, where the bank-transmission
// route takes it: on the diskette drive "A:" the file replaces the one on the diskette, asked for
// first; anywhere else the records are appended to what the file already holds.
#pragma once

#include <QString>

namespace kvb {

// What a hand-over changed, so that it can be taken back.
struct TransferHandOver {
    bool done = false;         // the target could be opened and the work file copied into it
    QString target;            // the native path written
    qint64 previousSize = -1;  // what the target held before, -1 when it did not exist
};

// On "A:" the prompt "Insérez la disquette..." comes back until the drive can be listed; its
// "Annuler" fails the hand-over.
TransferHandOver HandOverTransferFile(const QString& workFile, const QString& etebacPath);

// Puts the target back as it was before the hand-over, when the transfers it sent could not be
// marked: the bank must never receive transfers the books still hold as pending.
void UndoHandOver(const TransferHandOver& handOver);

} // namespace kvb
