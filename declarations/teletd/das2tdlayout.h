// The TD-DAS2 layout, "ANX\DAS2\TD-DAS2.txt": one section "ENREG-<record code>" per record, its
// label in "ENREG-LIB", the zone list in "ENREG-RUB" continued by "ENREG-RUB-SUITE" (joined with
// nothing between them). The record code of a line stands in columns 22 to 24.
#pragma once

#include "declarations/teletd/tdlayout.h"

namespace kvb {

QString Das2TdLayoutFile();
// The demonstration layout shipped with the program into "ANX\DAS2\" of the native data folder
// when missing; false when it could not be written.
bool InstallDas2LayoutFile(const QString& dataFolder);
const TdLayoutKeys& Das2TdLayoutKeys();

// The record of that code ("010", "020", "210", "300", "310") with empty values; a missing
// section gives a record without zones.
TdRecord LoadTdDas2Layout(const QString& recordCode, const QString& year);

// Sets the first zone with that code; tabs, CR and LF become blanks. A code the record does not
// hold is a defect of the layout: raises TdLayoutError naming the record and the zone.
void SetTdDas2Rubric(TdRecord& record, const QString& code, const QString& value);
// "" when the record has no such zone.
QString GetTdDas2Rubric(const TdRecord& record, const QString& code);

// The record's line, without line end: the zones of positive length formatted by their type, then
// every CR and LF taken out. Raises TdLayoutError on an unknown type.
QString FormatTdDas2Record(const TdRecord& record);

// The line read back with the layout of the record written in its columns 22 to 24.
TdRecord ParseTdDas2Record(const QString& line, qint32 key1, qint32 key2, const QString& year);

} // namespace kvb
