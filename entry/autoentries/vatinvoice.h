// "Facture avec TVA via Fourn./Tiers..." (DFactTVA) without its window: the VAT accounts of
// parameters 34, 35 and 36 by month parity, the rounding account, and the lines of a received
// invoice or credit note (supplier credited with the amount including VAT, general account and
// VAT account debited), with the schedule mark that makes the posting register the invoice.
#pragma once

#include "entry/posting/postingline.h"

#include <QString>
#include <array>
#include <optional>
#include <vector>

namespace kvb {

struct VatInvoiceAccount {
    qint32 num = 0;
    QString ncpt;
};

// Why the dialog does not open; information: the box shows the information icon, else the error one.
struct VatInvoiceOpening {
    QString message;
    bool information = false;
    bool refused() const { return !message.isEmpty(); }
};

// A scheduled invoice a credit note may reduce, as "Avoir à déduire de la facture :" lists it.
struct VatInvoiceScheduled {
    qint32 num = 0; // FACTECH.NUM
    QString text;
};

// What the dialog holds when "Ok" writes the lines.
struct VatInvoiceInput {
    VatInvoiceAccount supplier; // ncpt: the field's text
    VatInvoiceAccount general;
    QString object;            // "Objet", maybe led by an other-currency head
    double ht1 = 0, rate1 = 0; // rates in percent
    double ht2 = 0, rate2 = 0;
    QString dueDate; // "DD/MM/YYYY" or empty
    QString kind;    // "Pièce": L, V, E or P
    std::array<QString, 5> address;
    std::array<QString, 2> order;
    // Bank code, branch code, account number, key, bank, branch, beneficiary, IBAN, BIC, country.
    std::array<QString, 10> bank;
    qint32 creditedInvoice = 0; // FACTECH.NUM chosen for a credit note, 0 none
};

// An account field once its account is found: the text it shows and its name, or the message refusing it.
struct VatInvoiceAccountField {
    QString refusal;
    QString shown;
    QString name;
    double balance = 0; // CREDIT - DEBIT
};

// The lines of an invoice, or the message refusing them.
struct VatInvoiceLines {
    std::vector<PostingLine> lines;
    QString refusal;
};

class VatInvoice {
public:
    // The rounding account and the three VAT pairs, parameter 200 checked between 34 and 35.
    VatInvoiceOpening Init();

    // SetJL: journal "00" looked up again; "" when found, else its message.
    QString FindJournal00();

    // The account num found for the supplier field (general false) or the general account field.
    static VatInvoiceAccountField CheckAccount(qint32 num, bool general, int profile);

    // The rate field: "0" or a number from 0 to 100 shown "#0.00"; nothing when refused.
    static std::optional<QString> ValidRate(const QString& typed);

    // TTC of an amount at a rate, rounded to the amounts format.
    static double Ttc(double ht, double rate);

    // The VAT account of a line: by the general account's first character (6 deductible, 2 on
    // fixed assets, 7 collected), the odd-month account when the accounting date's month is odd.
    VatInvoiceAccount VatAccount(const QString& generalText, const QString& accountingDate) const;

    // The supplier's scheduled invoices (FACTECH, MT > 0) a credit note may reduce.
    static std::vector<VatInvoiceScheduled> ScheduledInvoices(qint32 supplierNum);

    // The bank-details text a scheduled invoice keeps: the ten fields joined by tabs.
    static QString BankDetailsText(const std::array<QString, 10>& bank);

    // The lines keyed entryNo, the VAT accounts of the accounting date's month; refused when a
    // rounding line is needed and the rounding account does not exist.
    VatInvoiceLines Lines(qint32 entryNo, const VatInvoiceInput& input, const QString& accountingDate) const;

    const VatInvoiceAccount& rounding() const { return rounding_; }

private:
    VatInvoiceAccount journal00_;
    VatInvoiceAccount rounding_;
    // [0] even months, [1] odd months.
    std::array<VatInvoiceAccount, 2> deductible_;  // parameter 34
    std::array<VatInvoiceAccount, 2> collected_;   // parameter 35
    std::array<VatInvoiceAccount, 2> fixedAssets_; // parameter 36
};

} // namespace kvb
