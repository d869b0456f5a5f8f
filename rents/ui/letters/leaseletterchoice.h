// What the rent and farm lease letter dialogs share: the answer of their "Ok" (a standard letter's
// number, or 1000, 2000, 3000 for a template of the owners, tenants or third parties), the
// template chosen, and a third party added to the recipients from the directory.
#pragma once

#include "platform/ui/controls/controlarray.h"

#include <QListWidget>
#include <QRadioButton>
#include <QString>

namespace kvb {

// tab 0: the checked standard letter (1 for the first), none giving noneChecked; tabs 1 to 3:
// 1000, 2000, 3000.
int LeaseLetterAnswer(int tab, const platform::ui::ControlArray<QRadioButton>& letters, int letterCount, int noneChecked);

// The template chosen in its tab's list (0 owners, 1 tenants, 2 third parties) for that answer.
QString LeaseLetterTemplate(int answer, const platform::ui::ControlArray<QListWidget>& templates);

// "Annuaire tiers...": a third party of the directory added to the recipients and chosen.
void AddLetterRecipientFromDirectory(QListWidget& recipients);

} // namespace kvb
