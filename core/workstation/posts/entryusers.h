// Which workstations are in entry: each workstation's row of table USER says whether its entry
// window is open (INSAISIE) and how many entries wait in its two drafts (COUNTECR, COUNTECRA, kept
// by the entry window). The closings refuse to run while any other workstation has one of them.
// The consultation post never marks itself and never lists the others.
#pragma once

#include <QStringList>

namespace kvb {

// The entry window opens or closes: the workstation's row gets USERNAME "Poste n" and INSAISIE
// 1 or 0, under lock record 4 (waited for without limit).
void SetUserInEntry();
void SetUserOutOfEntry();

// True when other workstations are in entry or have entries waiting; lines then receives one
// line per draft, for the list of the dialog "Saisie en cours sur d'autres postes" that the
// caller shows before refusing its operation.
bool ListUsersInEntry(QStringList& lines);

} // namespace kvb
