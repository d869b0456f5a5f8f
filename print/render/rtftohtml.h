// The RTF of a letter as an HTML fragment: bold, italic, underline, strike, super- and
// subscript, font face, colour and size, centred and right-aligned paragraphs, bullets and line
// breaks. Pictures and destinations are dropped; text characters are written as they are.
#pragma once

#include <QString>

namespace kvb {

// options, flags found anywhere in the text: "+CR" a CR LF after each "<br>" and "</li>";
// "+F=<n>" the base font size, not written; "-FF" no font faces; "+I" accepted, no effect. Tests alone: road missing: mails written from RTF letters.
QString RtfToHtml(const QString& rtf, const QString& options = QString());

} // namespace kvb
