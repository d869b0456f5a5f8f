// The characters a SEPA message may carry (the Latin set of the EPC rulebook: letters a-z and A-Z,
// digits, "/ - ? : ( ) . , ' +" and the blank), and the transliteration of the office's texts into it.
#pragma once

#include <QString>

namespace kvb {

bool IsSepaLatin(QChar c);
bool IsSepaLatinText(const QString& text);

// Accented letters lose their accents ("é" gives "e"), ligatures are spelt out ("Œ" gives "OE"),
// "&" becomes "+", any other character a blank; blanks are then collapsed and the text trimmed.
QString SepaLatin(const QString& text);

} // namespace kvb
