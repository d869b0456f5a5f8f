// The payment of a scheduled invoice: one entry in the office journal (parameter 200) debiting
// the supplier by the invoice and crediting it by each of its credit notes, with the cheque to
// print (LCR) or the transfer orders (VIREMENTS) its piece asks for; the invoice and its credit
// notes then leave the schedule. Everything is written in one transaction under the posting
// lock: a failure leaves the schedule and the books as they were, the invoice payable once.
#pragma once

#include <QString>

namespace kvb {

// The invoice's amount, its credit notes' total (absolute values) and the net to pay.
struct ScheduleNet {
    double invoice = 0;
    double credits = 0;
    double net = 0;
    int creditNotes = 0;
};
ScheduleNet ReadScheduleNet(qint32 num);

// "Voulez-vous vraiment comptabiliser le règlement ..." for the kind and the account's name,
// with the credit notes' ending when there are any.
QString SchedulePaymentPrompt(const QString& kind, const QString& accountName, const ScheduleNet& net);

// The manual piece typed in the payment-mode dialog for an invoice of that kind ("L" or "V"):
// rewritten as its letter + the number on 7 digits; "" when accepted, else the refusal (after
// "Pièce invalide !" for a number 0 the piece is the kind letter alone).
QString CheckManualPiece(QString& piece, const QString& kind);

// The manual transfer piece the dialog proposes: "V" + the next ordinary entry number.
QString NextManualTransferPiece();

// GenereReglement: writes the payment of the invoice row num with the entry's piece ("P" becomes
// "P" + the entry number); the caller holds the posting lock and a transaction. 0 when the row no
// longer exists.
qint32 GenereReglement(qint32 num, const QString& piece, bool advanceMode);

struct SchedulePayment {
    bool lockTaken = false;
    qint32 noEcr = 0;   // 0: nothing written (the row had gone, or the write failed)
    QString failure;    // the database's error when the write failed
};

// The whole write: the posting lock, GenereReglement, the centralisation and the completion of
// the pending transfer rows in one transaction, the lock released.
SchedulePayment PayScheduledInvoice(qint32 num, const QString& piece, bool advanceMode);

} // namespace kvb
