// Text measured in the font of the current job: the font writers set the measuring font, and
// WrapPrintText breaks texts into lines that fit a width in that font.
#pragma once

#include <QString>

namespace kvb {

// Called by the font writers; a font name the workstation lacks keeps the previous family.
void SetPrintJobMeasureFont(const QString& name, int size, bool bold, bool italic, bool underline,
                            bool strikethrough);

// The width of the text in the measuring font, in page units (1/96 inch).
double PrintJobTextWidth(const QString& text);
// The height of a line of the measuring font, in page units.
double PrintJobTextHeight();

// Word-wraps the text to the width (page units) in the measuring font; the lines are joined by
// CR LF. With keepParagraphs each line break of the text starts a new paragraph (an empty one
// is an empty line); without, line breaks count as blanks and the text is one paragraph. Tabs
// become blanks and words wider than the width are cut. Returns the number of lines, 0 when the
// wrapped text is empty.
qint16 WrapPrintText(const QString& text, QString& wrapped, qint32 width, bool keepParagraphs);

} // namespace kvb
