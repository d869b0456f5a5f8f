// The land-tax and parcel rows of a lease as the window edits them: the limits of a land-tax
// value, the parcel cell typed "*", the parcel totals, and the land-tax rows rebuilt from the
// parcels when the lease keeps them in step.
#pragma once

#include "farm/leases/farmlease.h"

#include <QString>
#include <vector>

namespace kvb::farm {

// The land-tax columns typed as numbers, in the grid's order (column 2 to 10).
enum class LandTaxColumn { Revenu = 2, Rememb, Assain, PartCom, PartDep, PartReg, PartAdd, PartCha, PartGemapi };

// Why value may not go in that land-tax column; "" when it may.
QString LandTaxValueRefusal(LandTaxColumn column, double value);

// The text a parcel cell takes: "*" copies the cell above ("" on the first row).
QString ParcelCellText(const QString& typed, const QString& above);

struct ParcelTotals {
    double surface = 0;
    double revenu = 0;
    double rememb = 0;
    double assain = 0;
};
ParcelTotals SumParcels(const std::vector<Parcel>& parcels);

// Each commune of the land-tax rows once, in the order first met, with that row's shares and the
// revenue and hectares summed over its parcels; a commune with parcels but no land-tax row gets
// none. Any number of communes.
std::vector<LandTaxRow> SynchronisedLandTax(const std::vector<LandTaxRow>& rows, const std::vector<Parcel>& parcels);

} // namespace kvb::farm
