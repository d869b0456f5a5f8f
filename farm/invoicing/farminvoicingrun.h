// The invoicing run of the farm leases ("Facturation..."): the position of the period against the
// last invoicing and its questions, the leases due, the conversion of commodity rents, the
// indexation and adjustments checks, the invoice of each due lease and its letter (or one recap
// letter per tenant) appended to one document, the date of the last invoicing, and the list of
// the leases invoiced without land tax.
#pragma once

#include "farm/invoices/farminvoicerecords.h"
#include "platform/db/recordset/recordset.h"

#include <QString>
#include <QStringList>
#include <functional>

namespace kvb::farm {

// What the invoicing dialog answered.
struct FarmInvoicingOptions {
    QString period;      // "MM/YYYY", or "DD/MM/YYYY" invoicing by day; "" when cancelled
    QString department;  // DEPARTEMENT.NODEP, "" for all
    bool convert = false;
    int layout = 1;      // 1 "Facture seule", 2 with the land-tax detail
    bool byOwner = false;
    bool group = false;
};

// The windows the run opens, given by the menu's handler.
struct FarmInvoicingHooks {
    // The indexation of the kind (1 farm rents, 2 housing rents) before invoicing; false stops the
    // run.
    std::function<bool(const QString& period, int kind, const QString& department)> indexation;
    // The adjustments check at the run's date; false when the user chose to check the leases
    // (nothing is invoiced).
    std::function<bool(const QString& date)> adjustments;
    // The document of the letters, for the user to read.
    std::function<void(const QString& path)> showDocument;
    // The run's list of the leases invoiced without land tax (UncomputedCommuneList's text).
    std::function<void(const QString& list)> showUncomputed;
};

// The lease is due in the run: not ended, and its invoicing period for the date (invoicing by
// period) or its invoicing date in the month (by day) is the run's. period receives the lease's
// period.
bool FarmLeaseDue(const platform::db::Recordset& lease, const QString& runPeriod, bool byDay, QString* period = nullptr);

// The lease has a commodity line in a department other than department (NUM; -1 keeps all).
bool FarmLeaseOutsideDepartment(const platform::db::Recordset& lease, qint32 department);

// The run's date: the typed day, or the default invoicing day of the period's month.
QString FarmRunDate(const QString& period, bool byDay);

struct FarmInvoicingResult {
    int invoices = 0;             // invoices computed
    int letters = 0;              // letters in the document
    bool duplicates = false;
    QString document;             // native path of the document, "" when none
    QStringList leftOut;          // "lease: why", the letters that could not be made
};

// The run after the dialog; the questions go through the dialog service.
FarmInvoicingResult RunFarmInvoicing(const FarmInvoicingOptions& options, const FarmInvoicingHooks& hooks);

} // namespace kvb::farm
