// How the fee window's width follows its tabs and what its growth gives the line grid: the window is
// designed 10395 twips wide, and "Comptabilité" wants a wider one.
#pragma once

namespace kvb {

// The window's width (twips) on the tab entered: on "Comptabilité" (4) 14450 twips when the screen is
// at least 1024 pixels wide (a window already wider keeps its width); on any other tab the width kept
// at the first tab change.
int FeeWindowWidthForTab(int tab, int keptWidth, int screenPixelsWide);

// What the window's width beyond its designed 10395 twips adds to the grid's "Nature" column (never
// less than nothing).
int FeeWindowExtraWidth(int windowWidth);

} // namespace kvb
