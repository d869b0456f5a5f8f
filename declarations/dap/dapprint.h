// The declaration window's prints: the declaration's pages as the component draws them, the list
// of its incoherences (event 1) and the state of the 706 renumbering (events 3 and 4).
#pragma once

#include "declarations/dap/dapcomponent.h"

#include <QList>
#include <QString>

namespace kvb {

// "Imprimer": a declaration not sent is a 'projet' print, asked first; a sent one is printed by
// the component itself; otherwise each page image the component writes into workFolder + "DAP\"
// becomes a page of the job.
void PrintDap(DapComponent& component, const QString& caption, const QString& workFolder);

// ImprIncoherences: number, anomaly and rule of each item, texts word-wrapped.
void ImprIncoherences(const QList<DapIncoherence>& items, const QString& caption);

// PrintPCN: event 3 the provisional, event 4 the definitive state; the renumbered accounts first,
// then, from a new page, the unchanged ones.
void PrintPCN(const QList<RenumAccount>& accounts, int evtType, const QString& caption);

} // namespace kvb
