// The leases invoiced without land tax (FACTSANSTF, or the run's own list): one row per lease and
// commune with the commune's last update, the invoicing periods recorded, and the printed list.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace kvb::farm {

struct UncomputedLeaseRow {
    qint32 lease = 0;
    QString noBail;
    QString tenant;
    QString owner;
    QString commune;  // NOCOM and LIB; "" when the commune is gone
    QString updated;  // DTMAJ "DD/MM/YYYY"; "" when none
};

// The rows of a list "lease<tab>commune" lines separated by carriage returns; lines without a
// tab and leases deleted since are left out.
QList<UncomputedLeaseRow> UncomputedLeaseRows(const QString& list);

// The periods recorded, "MM/YYYY", in the table's order.
QStringList UncomputedPeriods();
// The list of a period ("MM/YYYY") in the run's form, by lease number.
QString UncomputedListOfPeriod(const QString& period);

// The list as a print job: headings on each page, 59 rows a page.
void PrintUncomputedLeases(const QString& title, const QString& subtitle, const QList<UncomputedLeaseRow>& rows);

// The grid's columns: heading and width in twips (the lease's NUM hidden first).
struct UncomputedColumn {
    const char* heading;
    int width;
};
extern const UncomputedColumn kUncomputedColumns[6];

} // namespace kvb::farm
