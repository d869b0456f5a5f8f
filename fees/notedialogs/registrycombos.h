// The note's mortgage-registry combo ("Hypoth.") and its VAT month combo ("Mois TVA").
#pragma once

#include <QString>
#include <QStringList>

namespace kvb {

// The registries: each general account of 4422…, not a class one, but the one of the capital-gains
// tax (parameter 209), as its last four digits, " - " and its title without its "HYP…" word; the
// default registry (parameter 216) selected, else the first.
struct RegistryChoice {
    QStringList items;
    int selected = -1;
};
RegistryChoice HypoRegistryItems();

const QStringList& MoisTvaItems(); // "0 - Pair", "1 - Impair"

} // namespace kvb
