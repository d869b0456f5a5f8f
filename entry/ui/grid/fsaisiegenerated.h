// The entries the entry window types and posts for other windows: the cheque deposit (whose
// slip deletes its cheques once this has posted) and the client-account settlements chained over the
// accounts ticked in the account list.
#pragma once

#include <QString>

namespace kvb {

class FSaisie;

// Types the deposit after the lines already in the grid and posts them all without asking; true
// once they are posted.
bool AutoDepot(FSaisie& window, const QString& sNumJl, const QString& sNomJl, const QString& amountText, double pFranc,
               const QString& sRefRem);

// The settlement line of the next ticked account of the account list; true when it waits to be
// posted, the list hidden meanwhile. Given up details remove the line and unload the window; the
// list shows again whenever no line waits.
bool SoldeCLI(FSaisie& window);

// After a posting: while a settlement series runs, the posted account leaves the list and the
// next one follows; the window is unloaded when none is left.
void ContinueSoldeCLI(FSaisie& window);

// The window closes: a settlement series it was running ends, and the account list it came from
// shows again.
void EndSoldeCLI(FSaisie& window);

} // namespace kvb
