// The blocking error of a failed database rebuild. While its text is not empty the program may
// not be used; it survives from one opening to the next in "ERR BLOQUANTE.TXT" of the data
// folder, which the opener reads back. A text holding "Impossible" means the rebuild failed; any
// other, that it finished but lost rows.
#pragma once

#include <QString>

namespace kvb {

QString BlockingErrorText();
void SetBlockingErrorText(const QString& text);
// Adds a line (ended by CR LF) to the text.
void AppendBlockingError(const QString& line);

// The file of the data folder that carries the text.
QString BlockingErrorFilePath();
// Writes "RECONSTRUIRE " + the database path, the dash line, then the text into it.
void WriteBlockingErrorFile(const QString& databasePath);
// The text becomes the whole file's, "" when there is none (the opening reads it back).
void ReadBlockingErrorFile();

} // namespace kvb
