// The closing folder's menu commands of the print menu: "Editions de fin de mois...", "Extrait de
// journal...", "Chèques en portefeuille..." and "Calendrier des clôtures journalières...".
#pragma once

#include "core/commands/menucommands.h"

namespace kvb::closing {

void RegisterMenuCommands(MenuCommands& commands);

// "Extrait de journal": the journal, dates and pointing asked in DImpJl, then the extract printed.
void AskJournalExtract();
// The same from the journal window, the dialog opening on its journal (index of its list) and period.
// A collaborator printing the simplified day being kept passes without the rights check and keeps
// those dates.
void AskJournalExtract(int journalIndex, const QString& from, const QString& to, bool simplifiedDayOfCollaborator);

// The period asked in the question dialog (its period mode, with the simplified-days box) under
// that caption, then the calendar of the daily closings printed over it.
void AskClosingCalendar(const QString& caption);

} // namespace kvb::closing
