// The sale panel of the fee window ("Vente immobilière :"): when it shows for the current line,
// where it goes, and what its three combos change in the line's sale codes.
#pragma once

#include "fees/notedialogs/statcode.h"

#include <QString>

namespace kvb {

// The panel's caption for a line, "" when it stays hidden: only under the post-2016 tariff, on an
// account beginning 706201, for a series that is a property-sale article of table 5.
QString SalePanelCaption(bool nouveauTarif, const QString& account, const QString& serie);

// A click on one of the combos: the line's codes take the combos' codes; true when one changed.
bool ApplySaleCombos(int typeCombo, int neufCombo, int negoCombo, StatSaleCodes& line);

} // namespace kvb
