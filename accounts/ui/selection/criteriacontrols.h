// What the choices of the account criteria do to their boxes, the same in the account list and
// the account selection dialog.
#pragma once

#include "platform/ui/controls/controlarray.h"

#include <QRadioButton>

class QComboBox;
class QLineEdit;
class QListWidget;

namespace kvb {

// "Tous" / "De": the title range boxes emptied, enabled with "De" (the first one focused).
void ApplyRangeChoice(bool range, QLineEdit& from, QLineEdit& to);
// A balance choice: "Débiteurs" and "Créditeurs" offer "de plus de" and the amount "0.01",
// selected and focused; the others empty and disable the amount.
void ApplyBalanceChoice(int balance, QComboBox& moreOrLess, QLineEdit& amount);
// A reference choice: the particular reference box, or the notary or clerk references of their
// parameter listed to choose from.
void ApplyReferenceChoice(int choice, QLineEdit& reference, QListWidget& list);

// The index of the chosen option of an array, 0 when none is.
int ChosenOption(const platform::ui::ControlArray<QRadioButton>& options);

} // namespace kvb
