// The lease's collections table on one page: the lease's parties, lot, building and terms above
// "Tableau des encaissements", then the year's grid (what was due and received by due date, for
// rent, taxes and charges, with totals) copied as the lease window shows it.
#pragma once

#include <QList>
#include <QStringList>

namespace kvb {

// The grid as shown: each column's width in twips (15 or less: hidden, not printed) and its rows,
// the first two being headings.
struct CollectionGrid {
    QList<int> widths;
    QList<QStringList> rows;
};

// PrintEncaissementsBail: the page of lease num after the print dialog ("Encaissements"); rows
// that do not fit the frame continue on a next page under the grid's heading rows.
void PrintEncaissementsBail(const CollectionGrid& grid, qint32 num);

} // namespace kvb
