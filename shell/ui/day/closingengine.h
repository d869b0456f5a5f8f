// The daily closing's print engine as the program runs it: the options dialog of the closing
// folder, the print dialog and job of the print engine, the closing prints and the filing of the
// closing record. Installed at start-up, before the menus are made.
#pragma once

namespace kvb {

void InstallProgramClosingEngine();

} // namespace kvb
