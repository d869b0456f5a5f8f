// The question dialog's third-party fields (tags TIERS and AGENCE): a text that is not already the
// reference of the third party shown is searched in the directory of third parties.
#pragma once

#include "shell/dialogs/questchecks.h"

namespace kvb {

// text: the field, trimmed. numTiers: the third party the field shows (TIERS.NUM), 0 for none;
// rewritten with the one found. An agency must be of the category "Agence immobilière" (2).
QuestCheck CheckQuestThirdParty(const QString& text, bool agency, qint32& numTiers);

} // namespace kvb
