// The account window's sizes in twips: the heights SizeShowCpt gives from the room the main
// window leaves, in whole grid rows of 240 twips, and the list grids' column widths from the
// window's width. Pure arithmetic, so the window only converts and applies them.
#pragma once

#include <array>

namespace kvb {

struct CptWindowHeights {
    int extra = 0;       // what the window gains (or loses) over its design height
    int window = 0;      // the window's height
    int views = 0;       // PictView(0) and PictView(1)
    int listGrid = 0;    // SSDBGrid1
    int entriesGrid = 0; // SSDBGrid2
    int feeGrid = 0;     // the fee-note grid
};

// mainHeight: the height of the main window's background; top: the window's top.
CptWindowHeights SizeShowCptHeights(int mainHeight, int top);

// Widths of the list grid's ten columns (Numéro ... NUM) for a window width wide: every twip over
// 8230 goes to the title.
std::array<int, 10> ListGridWidths(int width);
// Widths of the linked-accounts grid's ten columns (Numéro ... NUM).
std::array<int, 10> LinkedGridWidths(int width);

} // namespace kvb
