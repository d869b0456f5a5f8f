// The payment details of a simplified operation whose piece is a receipt, a cheque or a transfer,
// and what the posting writes from them: the receipt or letter-cheque row (LCR) of the entry and
// the cheque received for deposit (CHEQUE) of each of its rows.
#pragma once

#include <QString>
#include <array>

namespace kvb {

struct ZuqPayment {
    qint32 account = 0; // the account whose details were loaded
    QString payee;
    std::array<QString, 4> address; // address, two complements, postcode and town
    QString mode;                   // "CHEQUE", "ESPECES" or "VIREMENT"
    QString chequeNo;
    QString dateDrawn;
    QString bankDrawn;
    QString rem12345;
    QString ventil;
    QString ord1;
    QString ord2;
    QString payable;
};

// SetInfoLCR: the payee and address of the account (JFC_NOM, JFC_ADRESSE, its complements, the
// postcode and town); the rest of the details left empty.
ZuqPayment ZuqPaymentOf(qint32 account);

// "R" and "L" alone: the LCR row of the entry, on the credit account for "L" and the debit account
// for "R".
bool ZuqReceiptDue(const QString& piece);
void WriteZuqReceipt(const ZuqPayment& payment, qint32 noEcr, qint32 debit, qint32 credit, const QString& piece);

// A received cheque goes to the deposit when parameter 59 is "1", the piece is a receipt and the
// debit account is the cheques-in-portfolio account (parameter 65, its first six characters).
bool ZuqChequeDue(const QString& piece, const QString& debitCode);
// The CHEQUE row of the operation row ecrNum: EURO 1 and MT the amount of the label's
// other-currency head when it has one, else EURO 0 and MT the amount; MTF the amount.
void WriteZuqCheque(const ZuqPayment& payment, qint32 ecrNum, const QString& label, double amount);

} // namespace kvb
