// The supplier invoices the office pays for the owners it manages (FACTDIF): their schedule with
// what each owner's balance covers, and one invoice read, saved or deleted with its tenant share
// (a line of the lease's current call, APPELS, called and collected with the rent).
#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace kvb {

// One invoice of the schedule as the list shows it.
struct SupplierInvoiceRow {
    qint32 num = 0;
    QString date;     // "DD/MM/YYYY"
    QString owner;    // code, a blank and the first 15 characters of the name
    QString supplier; // TIERS.REF
    QString piece;
    double mt = 0;    // negative
    QString label;
    QString aff;      // the owner's CPT.AFF
    bool selected = false;
    qint32 ownerNum = 0;
    double balance = 0; // the owner's balance left after the invoices selected above this one
    bool due = false;   // due on or before the accounting date
};

// The orders of the list: 0 date, 1 owner, 2 supplier, 3 owner's file number.
std::vector<SupplierInvoiceRow> ListSupplierInvoices(int order);

// The owner's balance: CREDIT - DEBIT, or for an undivided property the sum of its co-owners'.
double SupplierOwnerBalance(qint32 owner);

// The balance the row would leave its owner with the other selected rows of the same owner: to
// select it when it is 0.01 or more (else the user is asked).
double SupplierSelectionBalance(const std::vector<SupplierInvoiceRow>& rows, std::size_t index);

// The office whose invoices due later than the working date are never preselected: its CRPCEN
// number, program ini [PARAM] FACTDIFCRPCEN, none by default.
QString SupplierPreselectionOffice();

struct SupplierInvoice {
    qint32 num = 0; // 0 for a new invoice
    qint32 owner = 0;
    qint32 lot = -1;
    QString noLot;
    qint32 supplier = 0;
    QString piece;  // "V" or "L"
    double mt = 0;  // negative
    QString code;
    QDate date;
    QString label;
    QStringList cheque;   // address lines 1-4, postcode and town, payee 1, payee 2
    QStringList transfer; // bank code, branch code, account, key, bank, branch, beneficiary
    QStringList remarks;  // the five comment lines
    // The tenant share: the lease (0 none), its call line (0 none), amount, label and code.
    qint32 lease = 0;
    qint32 callLine = 0;
    double share = 0;
    QString shareLabel;
    QString shareCode;
};

// The invoice and its tenant-share line; false when it no longer exists.
bool LoadSupplierInvoice(qint32 num, SupplierInvoice& invoice);

// Writes the invoice, its tenant-share line and the lease's amount due as one whole, under the
// counters record (14). A share line already receipted is never deleted. Answers the invoice's
// NUM. A database error is rolled back and goes to the caller.
qint32 SaveSupplierInvoice(const SupplierInvoice& invoice);

// Deletes the invoice, and its tenant-share line unless receipted, as one whole under record 14.
// False when the share line had to be kept (already receipted).
bool DeleteSupplierInvoice(qint32 num);

// The invoice amount typed: the other currency's letter converts it; must be below 0.
bool ReadSupplierInvoiceAmount(const QString& typed, double& amount);
// The tenant share typed: "*" the whole invoice; "50%", "1/3", "*0,5" a formula on it; else an
// amount; must be above 0.
bool ReadTenantShare(const QString& typed, double invoiceMt, double& share);

} // namespace kvb
