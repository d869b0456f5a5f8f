// "Solde comptes TVA..." (DTvaSld) without its window: the month-end balances of the office's VAT
// accounts, the VAT payable, and the entries that carry each VAT account over to 44550000, with
// the optional payment of the amount due through a financial journal.
#pragma once

#include "core/records/prefs/prefnames.h"
#include "entry/posting/postingline.h"

#include <QDate>
#include <QString>
#include <array>
#include <vector>

namespace kvb {

// "Compte TVA sur participations".
inline constexpr Pref PrefCompteTvaParticipations = Pref(223);

// A row of the dialog: its account and month-end value as shown.
struct VatRow {
    qint32 num = 0; // 0 when the account is missing
    QString account;
    QString name;
    double value = 0; // the month-end balance, reversed for the deductible rows
};

// The payment fields of the dialog.
struct VatPayment {
    bool automatic = false; // "Règlement automatique"
    QString journal;
    QString piece;
    QString amount; // "Montant" as shown
};

class VatBalance {
public:
    // The last day of the accounting month (option 0) or of the month before it (option 1).
    static QDate MonthEnd(const QDate& accountingDate, int option);
    // A VAT account parameter for a month: 8 characters as they are, otherwise its first seven
    // (completed with "0") and "1" for an odd month, "0" for an even one.
    static QString RowAccount(const QString& parameter, const QDate& monthEnd);
    // The account's balance (CREDIT - DEBIT) at the month end: its later lines taken off, save
    // the opening entry when the year was reopened after the month end.
    static double MonthEndBalance(qint32 num, const QDate& monthEnd);

    // The five rows (collected, deductible, on fixed assets, on participations, payable) and
    // "Montant" for the month end.
    void Compute(const QDate& monthEnd);
    // Row r (0 to 4) looked up from its account text and valued at the month end; row 4, the VAT
    // payable, also reads its payee and bank details and sets Amount(). An account number that
    // several accounts answer fills nothing: the row keeps the text without an account.
    void ValidRow(int r, const QString& account);

    // "Journal": a financial journal, its code as stored; the message refusing it, "" to accept.
    static QString ValidJournal(QString& code);
    // "Pièce": trimmed, upper-cased, without quotes, "L"/"V" numbers on seven digits; the message
    // refusing it, "" to accept.
    QString ValidPiece(QString& piece) const;
    // What stops "Ok" before anything is written: "" when nothing.
    QString OkRefusal() const;

    // The lines appended to the draft: one entry per VAT row from base, then the payment.
    std::vector<PostingLine> Lines(qint32 base, const VatPayment& payment) const;

    const std::array<VatRow, 5>& Rows() const { return rows_; }
    // "Montant": the VAT payable rounded to the unit, in the amounts format.
    const QString& Amount() const { return amount_; }
    // "MM/YYYY" of the month end.
    QString Month() const { return monthEnd_.toString(QStringLiteral("MM/yyyy")); }

private:
    std::array<VatRow, 5> rows_;
    QDate monthEnd_;
    QString amount_;
    PostingLine payee_; // sAdr, sOrd and the bank text of the VAT-payable account
    bool payeeNamed_ = false;
    bool bankComplete_ = false;
};

// "44550000": the VAT-payable account.
QString VatPayableAccount();

} // namespace kvb
