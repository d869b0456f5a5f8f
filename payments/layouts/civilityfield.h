// The salutation field ("$CIVILITE$") of a letter-cheque layout: where it stands, and moving it
// to the place found in the print dialog's test mode.
#pragma once

#include <QDateTime>
#include <QString>

namespace kvb {

// "line,column" of the last "$CIVILITE" of the layout's text part (lines counted from 1 after the
// "TXT" line, comments included; the column of its "$" from 1); "0,0" without one; "" when the file
// does not exist.
QString GetCiviliteLigneColonne(const QString& path);

// The line and column of GetCiviliteLigneColonne as numbers, both 0 without a field or file.
void ReadCiviliteLigneColonne(const QString& path, int& line, int& column);

// Puts a 30-character "$CIVILITE" field at line and column of the text part and removes the old
// one. The layout is first copied to "<name>-YYYYMMDD-hhmmss.TXT" (now), the change written to
// "<name>-NEW.TXT" and that copied over the layout. Answers False, leaving the layout as it was,
// when those 30 characters already hold a "$" of another field or a file cannot be written.
bool PutCiviliteLigneColonne(const QString& path, int line, int column, const QDateTime& now);

} // namespace kvb
