// The receipt fields of the collection dialog without the window: the payment modes with the
// journal and the fields each one uses, the collected-VAT account of the month, and the checks
// and normalisations of the receipt number, cheque number, date, remittance delay, journal and
// client account.
#pragma once

#include <QString>
#include <QStringList>

#include <array>

namespace kvb::rents {

// Combo1's entries, in this order.
enum class PaymentMode { Cash = 0, Cheque = 1, BankTransfer = 2, BankCard = 3, ClientTransfer = 4, ExcessUse = 5 };
QStringList PaymentModeEntries();
bool IsClientMode(int mode);

// The fields a payment mode shows.
struct PaymentFields {
    bool amount = true;
    bool journal = true;
    bool receiptNumber = true; // and the receipt address
    bool chequeDetails = false; // drawee bank, cheque number, payable place, remittance delay
    bool date = false;
    bool client = false;
};
PaymentFields PaymentModeFields(int mode);

// sJlPaiement: the journal of each mode, from parameters 65, 84 (110 for farm leases) and 312.
std::array<QString, 6> PaymentJournals(bool farm);
// The payment mode of a receipt cancelled, from its journal: the cheque, cash, bank-transfer and
// card journals tried in this order; another journal keeps the current mode.
int PaymentModeOfJournal(const std::array<QString, 6>& journals, const QString& journal, int current);

// The collected-VAT account of the accounting month: parameter 35 padded with "0" to 7
// characters when shorter than 8, then "1" in an odd month unless parameter 51 is 2, else "0";
// 8 characters at most.
QString VatAccountNumber(const QString& vatAccount, const QString& accountingDate, const QString& vatPeriodicity);

// A box's text once checked: the text the box shows and, when refused, the message ("" for a
// refusal without one).
struct FieldCheck {
    bool ok = true;
    QString text;
    QString mes;
};

// "N° de reçu": "*" or "R*" take the number after the dialog's last receipt; "R" alone, or "R"
// and a number written on 7 digits.
FieldCheck CheckReceiptNumber(const QString& text, qint32 lastReceipt);
// "N° chèque": its last 7 digits, or empty for no number or a disabled box.
QString ChequeNumberText(const QString& text, bool enabled);
// "Date": "DD/MM/YYYY", or empty when the text is not a date.
QString ChequeDateText(const QString& text);
// "Délai de reversement": empty, or a plain number of days up to 20.
bool DelayAccepted(const QString& text);
// "Journal": the message refusing a journal code, "" when it is accepted.
QString CheckReceiptJournal(const QString& code);
// "Client": the message refusing an account as the client of a "VIREMENT CLIENT" receipt, ""
// when accepted: an auxiliary account of neither tenant class, or the general account 41417000.
QString CheckClientAccount(qint32 num);
// The client box's text of an account: CLASSE-NNNNNN LIB, or the 8-digit number and LIB of a
// general account; "" when the account is not there.
QString ClientAccountText(qint32 num);

} // namespace kvb::rents
