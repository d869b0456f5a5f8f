// The main window's "Modèles" menu as the entry folder serves it: the list of the models in
// management mode, the models in alert, and the recall of one model into the entry draft.
#pragma once

#include <QtGlobal>

namespace kvb {

class FSaisie;

namespace entry {

// "Ajouter/Modifier/Supprimer..." of the model menu.
constexpr int ModelMenuManage = 999;
// "Modèles", the submenu of the automatic-entry menu.
constexpr int ModelMenuOfAutomaticEntries = 51;

// The model menu's "Ajouter/Modifier/Supprimer...": the list in management mode.
void ShowModelList();

// The models in alert, shown again while models remain after a transfer: -2 while the grid holds
// lines (nothing shown), -1 when no model is due, 0 otherwise.
int VerifModeleAlerte(FSaisie& window);

// FSaisie.InitMenuModele: the models into the main window's "Modèles" menu, between its alert
// item and its management items; the whole submenu is refused to advance entry.
void InitMenuModele(bool advanceMode);
// The model an item of the menu recalls; 0 for any other item.
qint32 ModelOfMenuItem(int index);

// A model recalled into the entry window's draft. Outside a transfer from the alert list, lines
// already typed are posted first, and the recalled lines are validated one by one afterwards.
// False when nothing was recalled.
bool RecallModele(FSaisie& window, qint32 num, bool fromAlert);

} // namespace entry
} // namespace kvb
