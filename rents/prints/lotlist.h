// The printed "Liste des lots": one line per lot in lot-number order with its place and building,
// its owner and its lease and tenant (or its vacancy).
#pragma once

#include <QString>

namespace kvb {

enum class LotListSelection { All = 1, Vacant = 2, Let = 3, TenantCrl = 4 };

// The building text of a lot: street, number, " - " place " -" when the lot has a place, town.
QString LotListBuildingText(const QString& adr, const QString& no, const QString& position, const QString& loc);

// PrintListeLots: the lots of the selection (only those subject to VAT with taxedOnly) after the
// print dialog, with the progress window; nothing goes out when no lot qualifies or it is stopped.
void PrintListeLots(LotListSelection selection, bool taxedOnly);

} // namespace kvb
