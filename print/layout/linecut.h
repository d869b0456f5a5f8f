// Cutting a text into lines for the fixed layouts of payment slips and letter-cheques.
#pragma once

#include <QString>

namespace kvb {

// The pieces of the text between its CR LF pairs: line 1 before the first pair, and so on;
// missing lines are empty and whatever follows the fifth pair is dropped.
void SplitTextLines(const QString& text, QString& line1, QString& line2, QString& line3, QString& line4,
                    QString& line5);

// Cuts the text into lines of exactly width characters (cut or padded with blanks), joined by
// CR alone, breaking at blanks and cutting words of width characters or more. The caller's text
// first has its blanks merged two by two from the left ("  " becomes " "), and keeps that change.
// Returns the number of lines; a width below 1 gives no line.
qint16 WrapTextChars(QString& text, QString& wrapped, qint16 width);

} // namespace kvb
