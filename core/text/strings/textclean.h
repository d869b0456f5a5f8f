// Cleaning texts for files, prints and comparisons. Routines taking a QString& change the
// argument too and return the new text.
#pragma once

#include <QString>

namespace kvb {

// Lower case, then é è ê à â î ï ö ô ü û ù ç without their accents.
QString RemoveAccents(QString& text);

// The digits 0 to 9 of the text, in order.
QString KeepDigits(const QString& text);

// Every tab becomes a blank.
QString TabsToSpaces(QString& text);

// Every tab becomes a blank; line feeds and carriage returns are removed.
QString StripTabsNewlines(QString& text);

// & # @ % ° / < > ! ? and control characters become blanks, for names that go into files and
// exchange formats.
QString BlankSpecialChars(const QString& text);

// Removes the word that begins at the first marker, up to the next blank, which stays:
// "ref #A12 suite" with "#" gives "ref  suite". Unchanged without the marker.
QString RemoveMarkedWord(const QString& text, const QString& marker);

// Lower case, except the word "do" (the deposit office) inside the text: "COMPTE DO CLIENT"
// gives "compte DO client"; a final "do" stays as it is. Trimmed.
QString LCaseKeepDo(const QString& text);

// The file name of a path: "C:\DATA\KVB.MDB" gives "KVB.MDB"; "" for a folder ending with "\".
// "/" also separates, since native paths travel in the same texts.
QString GetFileNamePart(const QString& path);

// Every blank becomes a no-break space, so that a printed label is not broken at its blanks.
QString SpacesToNbsp(QString& text);

} // namespace kvb
