// The page layouts the program ships are written as sheets: a short text, one row of the page a
// line, which is turned into the layout file the printer reads. The office may redraw the file it
// receives with its own form designer; the sheet is only the program's source of it.
//
// A sheet line is fields separated by "|"; an empty line or one beginning "#" holds nothing.
//   titre|text              the page title (the office's name, the annex date and the daily
//                           closing's title above it)
//   sous-titre|text         the line under the title
//   colonnes|h1|h2...       the headings of the value columns; their number places the columns
//   section|text            a heading row in bold
//   ligne|text|code         a row: its text and the value of that field code in the columns
//                           (a typed cell of a form, code "L...", in the row's right half)
//   total|text|code         the same in bold, ruled above its values
//   texte|text              a row of text only
//   blanc                   an empty row
//   libre|x|y|w|h|size|text a text (or "[" field) placed in millimetres, bold when size is negative
#pragma once

#include "print/pagelayout/pagelayoutfile.h"

#include <QString>

namespace kvb {

// The layout of a sheet. A line of an unknown kind, or lacking a field, raises
// PageLayoutDamagedError naming the sheet and its line.
PageLayoutFile PageLayoutFromSheet(const QString& sheet, const QString& name);

} // namespace kvb
