// The fonts an update brings: they are not installed in the system but put in the program's own
// fonts folder, "Anx\#FONT" of the office's folder, whose fonts the programs load at start-up.
#pragma once

#include <QString>

namespace kvb {

// The fonts folder of an office folder (a folder text, with or without its final "\").
QString ProgramFontsFolder(const QString& officeFolder);

// Makes every font file of the folder usable by the program's windows and prints; a file that is
// no font is passed over. Needs the application object.
void LoadProgramFonts(const QString& fontsFolder);

} // namespace kvb
