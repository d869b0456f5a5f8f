// What the farm-lease window's "Avis d'échéance" and "Facture(s)" tabs show and change: the
// lease's call lines (APPELSFERM) with what the tenant paid on each and the tenant's credit as a
// first line never stored; the lines the user types by hand; the invoicing of one period with the
// commodity conversion it may offer; an invoice's lines with their quantity texts and totals.
// Periods are written "MM/YYYY".
#pragma once

#include "platform/db/files/database.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace kvb::farm {

// A call line's origin when the user typed it; the invoicing writes the others.
constexpr int ManualCallOrigin = 2;

struct FarmCallRow {
    QString code;
    QString lib;
    double due = 0;
    double received = 0;
    qint32 num = 0;
    int ori = 0;
    int ordre = 0;
    // Due less received, rounded to the amount format.
    double Balance() const;
};

struct FarmCallLines {
    std::vector<FarmCallRow> rows; // the credit line "CPTE" first when there is one
    double total = 0;              // the balances of 0,01 or more
};

// The tenant's credit: the account's credit less debit less the receipts still under their
// cashing delay; 0 without the account.
double FarmTenantCredit(qint32 tenant);

// The lease's call lines in period, origin and order, each with what the tenant paid on it (one
// grouped read), after the credit line when the credit is 0,01 or more.
FarmCallLines LoadFarmCallLines(platform::db::Database db, qint32 lease, qint32 tenant, double credit);

// The period "YYYYMM" of a code ending in "MM/YYYY" ("RAPPEL 07/2005" gives "200507").
QString ManualCallPeriod(const QString& code);

// Writes a call line typed by hand: a new one (num 0, origin 2, order 0) or the line num when it
// still exists. The amount is read as typed.
void SaveManualCallLine(platform::db::Database db, qint32 lease, qint32 num, const QString& code, const QString& lib,
                        const QString& amount);

void DeleteManualCallLine(platform::db::Database db, qint32 num);

// "Calculer" offers the conversion into money when the period's month is the lease's first
// invoicing month and a rent line holds a commodity.
bool OffersConversion(platform::db::Database db, qint32 lease, const QString& period);

// Invoices the lease for the period, its commodity rent first converted when asked, and records
// the communes whose land tax could not be computed; all or nothing. No period, nothing done.
void InvoiceFarmLeasePeriod(qint32 lease, const QString& period, bool convert);

// The invoiced periods of the lease, the latest first.
QStringList FarmInvoicePeriods(platform::db::Database db, qint32 lease);

struct FarmInvoiceRow {
    QString code;
    QString lib;
    QString quantity;
    QString price;
    QString amount;
};

struct FarmInvoiceView {
    std::vector<FarmInvoiceRow> rows;
    double total = 0;
};

// The quantity cell of an invoice line: "1/n" for a share it reads exactly, a rate of a "T" line
// as a percentage, else the quantity; blank under 0,01.
QString FarmQuantityText(const QString& code, double quantity);

FarmInvoiceView LoadFarmInvoice(platform::db::Database db, qint32 lease, const QString& period);

// "Reçu :" of the invoice of the period: what was received on the calls of that period, and the
// tenant's credit when it is the latest invoice.
double FarmInvoiceReceived(const FarmCallLines& calls, const QString& period, double credit, bool latest);

// The question before an invoice is deleted; an older one cannot be made again.
QString DeleteInvoiceQuestion(const QString& period, bool latest);

} // namespace kvb::farm
