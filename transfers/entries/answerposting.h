// The posting of a transfer the bank has answered: the answered state spread over the request's
// rows, then, when the bank took or refused the order, its held EDI entry renumbered into the
// posted (or advance) range with its final piece, the account totals, the closed account of a case
// closing and the migration line of a 4119 account; then the end-of-validation pass reverses the
// refused requests and archives the finished ones. The answer is saved first; the posting is one
// transaction under the posting lock, so a failure leaves the held entry and the answer as they
// were for the next opening's repairs.
#pragma once

#include <QDate>
#include <QString>

namespace kvb {

struct AnsweredPosting {
    qint32 headNum = 0;       // the request's head VIREMENTS row
    QDate validationDate;
    bool advance = false;     // the advance-entry flag of the window
    bool simplified = false;  // simplified validation: the lines go to the waiting account
    qint32 waitingAccount = 0;
    bool forceOk = false;     // the technician's override: the request taken as executed
    QString landRegistryLabel; // "" unless rebuilt before sending
    QString landRegistryDate;  // its effect date "DD/MM/YYYY" and sequence number
    int landRegistrySeq = 0;
};

struct PostingOutcome {
    int state = 0;            // the request's ETAT after the spreading
    bool posted = false;      // the held entry existed and was posted
    qint32 noEcr = 0;         // its new number
    QString entryColumn;      // the list's "Ecrit." text: "00012", "AV-00012", "" above 800000
    bool closing = false;
    double closingAmount = 0;
    QString failure;          // a French message when the posting failed and was rolled back
    bool Succeeded() const { return failure.isEmpty() && (state == 1 || state == 4); }
};

// Whether the request's state is one the bank answered (the posting runs for 1, 2, 3, 4, 99).
bool IsPostedState(int etat);

// Spreads the answer and posts the request; FinValidation runs after a successful posting.
PostingOutcome PostAnsweredTransfer(const AnsweredPosting& input);

// The list's "Ecrit." text of an entry number.
QString EntryColumnText(qint32 noEcr, bool advance);

} // namespace kvb
