// The columns of the list of owners to remit, as the window shows them and "Imprimer la liste..."
// prints them.
#pragma once

#include "rents/remittance/ownerstoremit.h"

#include <QStringList>

namespace kvb {

struct OwnerToRemitColumn {
    const char* caption;
    int rentWidth; // twips
    int farmWidth;
    int align;     // 0 left, 1 right, 2 centred
};

inline constexpr int OwnerToRemitColumnCount = 13;
extern const OwnerToRemitColumn OwnerToRemitColumns[OwnerToRemitColumnCount];

// The row's cells, amounts below 0.01 left empty, "A recevoir" only above 0.
QStringList OwnerToRemitCells(const OwnerToRemit& row, bool selected);

// The page layout of the list: its lines counted from 0 (headings on 0, rows from 2), a page
// ending after line 57.
inline constexpr int OwnerToRemitLastLine = 57;

// "Imprimer la liste...": the print dialog titled title, then the rows as given (cells as the
// window shows them), the standard report header on every page.
void PrintOwnersToRemit(const QList<QStringList>& rows, bool farm, const QString& title);

} // namespace kvb
