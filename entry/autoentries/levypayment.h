// The monthly payment of the levies on interest (DSldPrel): the months of IFU_VRT with what they
// owe and what the books show, the payment kind the 2777 declaration recorded, the checks of the
// journal, piece and amount typed, and the entry line debiting the compulsory-levy account that
// pays them (with the tax office's bank details when the transfer goes with the entry).
#pragma once

#include "entry/posting/postingline.h"

#include <QString>
#include <QStringList>

namespace kvb {

// The months of IFU_VRT, "MM/YYYY", oldest first.
QStringList LevyPaymentMonths();

struct LevyPaymentMonth {
    bool exists = false;    // the month has its IFU_VRT row
    double due = 0;         // MT
    double prel1 = 0, prel2 = 0;
    int kind = 0;           // TYPEPAIEMENT of IFU_DATA.TXT, 0 when absent
    bool paidOnline = false; // PAYE_EN_LIGNE
};
LevyPaymentMonth LoadLevyPaymentMonth(const QString& month);

// What a payment kind gives the dialog.
struct LevyPaymentMode {
    QString label;          // lblMode
    QString piece;          // the piece proposed
    bool sieBank = false;   // the tax office's bank details shown, "Modifier..." enabled
    bool transfer = false;  // "Réglement automatique" ticked when something is due
    bool postable = false;  // "Comptabiliser" enabled
    int kind = 0;           // the kind understood (an unknown one is 0)
};
// nextEntryNo: the number the piece of an online payment takes.
LevyPaymentMode LevyPaymentModeOf(int kind, bool paidOnline, qint32 nextEntryNo);

// The month "MM/YYYY" as "MMYY", as the payment labels write it.
QString LevyPaymentLabelMonth(const QString& month);
// The label of a levy payment for the month "MM/YYYY": "2777/" + MMYY + "/" + the office's SIREN
// (parameter 18) reduced to its digits.
QString LevyPaymentLabel(const QString& month);

// What the levy account already shows paid for the month (lines labelled "…2777/MMYY/…" or
// "…2777D/MMYY/…"), positive, rounded to cents.
double LevyAlreadyPaid(const QString& month, qint32 levyAccount);

// The 2777 declaration of a month "MM/YYYY" of another year than the accounting date's is made
// from that year's books: the message that sends the user there, titled by refusalTitle; ""
// when the month is of this year. printEntry is the prints-menu entry of the IFU window.
QString LevyDeclarationYearRefusal(const QString& month, const QString& printEntry, QString& refusalTitle);

// The compulsory-levy account (parameter 379), 0 when missing.
qint32 LevyAccountNum();

// The checks of the typed fields; "" when accepted, the text rewritten as it is kept.
QString ValidLevyAmount(QString& amount);
QString ValidLevyPiece(QString& piece, int kind, const QString& amount);

// The tax office's bank details (parameters 401 to 405) complete.
bool LevySieBankComplete();

// The payment line for the entry grid; its payment details when transfer is set and the amount
// is not zero.
PostingLine LevyPaymentLine(const QString& month, qint32 journalNum, const QString& journal, qint32 levyAccount,
                            qint32 entryNo, const QString& piece, const QString& amount, bool transfer);

} // namespace kvb
