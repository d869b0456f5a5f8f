// The mortgage registry a fee note or project names in its header ("Hypoth."), as its prints show
// it: the label of its general account, without the word "HYP...".
#pragma once

#include <QString>

namespace kvb {

// hypo: the registry number as the header keeps it (the last digits of its 4422 account). Empty
// when that account does not exist.
QString MortgageRegistryName(const QString& hypo);

} // namespace kvb
