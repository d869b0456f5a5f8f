// Writes a QTextDocument as the RTF the letters are saved in, in the rich-text control's own
// shape: a font and a colour table, "\viewkind4\uc1", one "\pard" paragraph after another, tables
// as "\trowd" rows, and the tail "\par", CR LF, "}". What ReadRtfDocument reads back is the same
// text with the same fonts, sizes, styles, colours, alignment, indents, spacing, tabs, tables and
// pictures.
#pragma once

#include <QByteArray>

class QTextDocument;

namespace kvb {

QByteArray WriteRtfDocument(const QTextDocument& document);

} // namespace kvb
