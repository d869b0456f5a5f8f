// The printed directory of third parties: one sheet a third party inside a frame, two sheets a
// page, each page under the report header "Annuaire des TIERS".
#pragma once

#include <QList>

namespace kvb {

// The two places of a sheet on its page, as the line of its first row.
constexpr int TiersSheetFirstTop = 0;
constexpr int TiersSheetSecondTop = 27;

// Draws the sheet of the third party num with its first row on topLine (0 or 27) of the current
// page, the report header first when it is the page's first sheet. A number not in TIERS draws nothing.
void ImprFicheTiers(qint32 num, int topLine, qint16 page);

// Draws the sheets of nums, in their order, into the open job: pages begun and ended here.
void PrintTiersSheets(const QList<qint32>& nums);

} // namespace kvb
