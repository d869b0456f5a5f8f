// The items of the main window's "Modèles" menu between its first item ("Ecritures modèles 'en
// alerte'...") and its last ones (a separator and "Ajouter/Modifier/Supprimer..."): a separator,
// then the models by periodicity and name, a separator between two periodicities.
#pragma once

#include "entry/models/modelrecord.h"

#include <vector>

namespace kvb {

struct ModelMenuItem {
    int index = 0;   // in the menu, from 1
    QString caption; // "-" for a separator
    bool enabled = false;
    bool visible = true;
    qint32 num = 0;  // the model recalled, 0 for a separator
};

// At most this many models are listed.
constexpr size_t ModelMenuLimit = 80;

// The items for models in the order of ReadModeles: item 1 the separator (hidden without a model),
// the models from item 2. A model's caption is its name, then " - Ecr. du DD.MM.YYYY" when it
// was posted, then " (le DD.MM.YYYY)" with the computer's date of that posting.
std::vector<ModelMenuItem> ModelMenuItems(const std::vector<ModelRecord>& models);

} // namespace kvb
