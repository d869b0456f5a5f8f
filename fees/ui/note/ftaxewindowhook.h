// The fee note window as the fee lists reach it (FeeNoteWindowHook), and the two steps every opener
// of a stored note shares: the window loaded afresh on the note, then the focus on its first entry.
#pragma once

#include <QtGlobal>
#include <functional>

class QMdiArea;

namespace kvb {

class FTaxe;

// Unloads the window, loads it on note num ("OPEN=") and shows it; nullptr when the window in place
// refused to go (its closing questions).
FTaxe* OpenFTaxeOnNote(QMdiArea* area, qint32 num);

// The note's number with its text selected when it may be changed, else "Calculs".
void FocusFTaxeEntry(FTaxe& window);

// Installs the window for the fee lists, in the area the main window gives.
void InstallFTaxeWindowHook(std::function<QMdiArea*()> area);

} // namespace kvb
