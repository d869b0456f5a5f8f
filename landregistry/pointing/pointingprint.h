// The print of a land-registry statement's pointing: the account's totals, then the entries
// pointed with their statement amounts and regularisations (section 1), the entries still to
// point (section 2), or both, on rows of 14 units with the labels wrapped.
#pragma once

#include "landregistry/pointing/landregistrypointing.h"

#include <QString>
#include <array>
#include <vector>

namespace kvb {

// What the pointing window hands the print.
struct PointingPrintData {
    QString title;    // the window's caption
    QString subtitle; // PointingPrintSubtitle
    // The totals' captions: "En comptabilité", "Réel hypo au …", "Régularisations à passer",
    // "Ecritures restant à pointer".
    std::array<QString, 4> captions;
    // The account's entries under the base filter and the date limit, in the list's order.
    std::vector<PointingEntry> entries;
    PointingTotals totals;
};

// "Bordereau : " + the statement date (the caption's last 10 characters) as "DD.MM.YYYY", and
// " - Limite chronologique : " + the limit when one is set.
QString PointingPrintSubtitle(const QString& realCaption, const QString& dateLimit);

// Lays out the sections firstSection to lastSection (1 pointed, 2 still to point) into the open
// job, beginning and ending its pages; the number of pages.
int LayOutPointingPrint(const PointingPrintData& data, int firstSection, int lastSection);

// The print dialog titled with the window's caption, then the job: false when cancelled.
bool PrintPointing(const PointingPrintData& data, int firstSection, int lastSection);

} // namespace kvb
