// The three adjustments a farm lease carries into each of its invoices until they are cleared
// (rent, taxes, "hors déclaration"): the leases that carry one for an invoicing, the clearing of
// one kind on chosen leases, and the printed list.
#pragma once

#include <QList>
#include <QString>

namespace kvb::farm {

enum class AdjustmentKind { Fermage, Taxes, HorsDeclaration };

struct LeaseAdjustments {
    qint32 num = 0;
    QString noBail;
    QString tenant;
    QString owner; // "" when the owner's account is gone
    QString period; // the lease's invoicing period, "MM/YYYY"
    QString libF;
    double mtF = 0;
    QString libT;
    double mtT = 0;
    QString libHD;
    double mtHD = 0;
};

// The leases not terminated that carry an adjustment, by tenant name: a third adjustment always
// counts, a rent or tax adjustment only when the lease is invoiced at invoicingDate
// ("DD/MM/YYYY"; "" for the date of the last invoicing, every lease then counting as invoiced).
QList<LeaseAdjustments> LeasesWithAdjustments(const QString& invoicingDate);

// Empties the label and amount of that kind on the leases, all or nothing.
void ClearAdjustment(const QList<qint32>& leases, AdjustmentKind kind);

// The list as a print job of that title, headings repeated at the top of each page, "Oui" in the
// last column of the rows marked (the job is opened and closed here; the caller asks the print
// dialog and dispatches).
void PrintAdjustments(const QString& title, const QList<LeaseAdjustments>& rows, const QList<bool>& marks);

} // namespace kvb::farm
