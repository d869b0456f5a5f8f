// The closing folder's menu commands of the print menu: "Editions de fin de mois...", "Extrait de
// journal...", "Chèques en portefeuille..." and "Calendrier des clôtures journalières...".
#pragma once

#include "core/commands/menucommands.h"

namespace kvb::closing {

void RegisterMenuCommands(MenuCommands& commands);

// "Extrait de journal": the journal, dates and pointing asked in DImpJl, then the extract printed.
void AskJournalExtract();

// The period asked in the question dialog (its period mode, with the simplified-days box) under
// that caption, then the calendar of the daily closings printed over it.
void AskClosingCalendar(const QString& caption);

} // namespace kvb::closing
