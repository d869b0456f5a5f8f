// The cancellation of an owner's last remittance: the remittance entry stays, a reversing entry
// coded "HD" is posted, the remittance lines are re-coded "HD" (left out of the land-income
// declaration), the owner's remittance marker goes back to the remittance before, and the
// letter-cheque or transfer still waiting to be paid is deleted.
#pragma once

#include <QString>
#include <QStringList>

namespace kvb {

// The latest remittance of the owner that can be cancelled: the highest entry number of its "REV"
// lines below the held EDI band; 0 when none.
qint32 LastOwnerRemittanceNo(qint32 owner);

// The owner has CDCNet-EDI transfers waiting for validation (VIREMENTS with a NOEDI).
bool HasHeldEdiTransfers(qint32 owner);
// The owner's lines in the held EDI band.
int HeldEdiLineCount(qint32 owner);

// The entry to cancel as the owner's lines tell it.
struct RemittanceToCancel {
    qint32 noEcr = 0;
    QString journal;  // "00"
    QString date;     // "DD.MM.YYYY"
    QString piece;
    double total = 0; // the sum of the entry's owner lines (negative for an ordinary remittance)
    qint32 newMarker = 0; // NUM of the last "REV" line before the entry, 0 when none
};
RemittanceToCancel FindRemittanceToCancel(qint32 owner, qint32 noEcr);

// "Voulez-vous vraiment comptabiliser l'annulation du reversement du ..."
QString CancelRemittanceQuestion(const RemittanceToCancel& entry);

struct RemittanceCancelResult {
    bool posted = false;
    // What the payment side had already taken and is kept, one sentence each.
    QStringList kept;
    bool centralisationFailed = false;
};

// Posts the cancellation as one whole under the posting lock (the reversal, the counter-reversal
// of a remittance to another account, the re-coding, the marker, the deletions), then centralises.
// A total of 0 posts nothing. A database error is rolled back and goes to the caller.
RemittanceCancelResult CancelOwnerRemittance(qint32 owner, const RemittanceToCancel& entry);

} // namespace kvb
