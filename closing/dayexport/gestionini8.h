// The rent-management program keys its accounts in the [GESTION_CPT] section of its exchange file
// "GESTION.INI"; once the books use eight-character account numbers, its six-character keys are
// rewritten to the new numbering before each day export.
#pragma once

#include <QString>

namespace kvb {

// The lines of an exchange file with the six-character keys of [GESTION_CPT] turned to eight
// characters; every line trimmed of blanks. Keys of other lengths stay, so a second pass changes
// nothing.
QStringList ConvertGestionIniLines(const QStringList& lines);

// Rewrites "GESTION.INI" of the export folder (its "CLIENT\" sub-folder when the workstation's flag
// is 1). A missing file is no fault. The new text replaces the old file only once it is whole, and
// a file that needs no change is left untouched.
void ConvertGestionIniCpt8();

} // namespace kvb
