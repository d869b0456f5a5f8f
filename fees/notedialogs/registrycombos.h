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

// The VAT month's index from parameter 51: 0 the deed date's month, 1 the accounting date's; any
// other value, or a deed date that is not a date under 0, keeps current.
int MoisTvaIndex(const QString& deedDate, int current);

} // namespace kvb
