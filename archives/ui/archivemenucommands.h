// The menu entries of the closed years: "Consultation" 1 "Consulter les archives..." (and the
// account search of entry 0, which now offers "Archives..."), "Utilitaires" 24 "Vérification de
// l'archive..." (with Ctrl held, the check of the accounts' numbers against the archive).
#pragma once

#include "core/commands/menucommands.h"

namespace kvb::archives {

void RegisterMenuCommands(MenuCommands& commands);

// The archive search and history, one account after the other, until the search is left; the
// archive is closed at the end, also before going to the current year's search.
void ConsulterArchives();

// "Archives..." of the rent-management window's "Exercice..." popup: the account's history in the
// archive, or a message (titled caption) when the archive holds no line of it; the archive is closed after.
void ShowCptArchiveLines(qint32 num, const QString& caption);

// "Vérification de l'archive...": withCtrl is the Ctrl key held when the entry was chosen.
void VerifierArchive(bool withCtrl);

} // namespace kvb::archives
