// "Listing de facturation...": one line per farm lease due in a period with its stored invoice
// split into rent, taxes and fees, the tenant's unpaid calls of earlier periods and the total,
// by tenant or by owner, 49 lines a page.
#pragma once

#include <QList>
#include <QString>
#include <functional>

namespace kvb::farm {

enum class FarmListingSort { Tenant = 1, Owner = 2 };
enum class FarmListingFilter { All = 1, Collected = 2, NotCollected = 3 };

struct FarmListingLine {
    QString party;       // NCPT and LIB of the sorted account; "" when it repeats the line above
    QString other;       // NCPT and LIB of the other party
    QString noBail;
    double rent = 0;     // F, DB, TVA
    double taxes = 0;    // T
    double fees = 0;     // H
    double unpaid = 0;   // earlier calls left unpaid
    double total = 0;
    bool collected = true; // NINI 1; the total of the others prints between parentheses
};

// The lines of the period ("MM/YYYY", or "DD/MM/YYYY" invoicing by day); progress is told the
// share done and answers false to stop.
QList<FarmListingLine> FarmInvoiceListingLines(const QString& period, FarmListingSort sort, FarmListingFilter filter,
                                               const std::function<bool(qint64 done, qint64 total)>& progress = {});

QString FarmInvoiceListingSubtitle(const QString& period, FarmListingSort sort, FarmListingFilter filter);

// The lines as the print job titled "Listing de facturation" (opened and closed here).
void PrintFarmInvoiceListing(const QString& subtitle, FarmListingSort sort, const QList<FarmListingLine>& lines);

} // namespace kvb::farm
