// The one look of every window, given as it loads: the designed "MS Sans Serif" replaced by
// Tahoma 8 where Tahoma is installed, the headers of grids in the window's colour, white rows
// in data grids and rich-text boxes, and the old teal and bright blue colours turned to the
// program's navy and blue.
#pragma once

#include <QString>

class QWidget;

namespace kvb {

// "Tahoma" when the font is installed, else "" (no replacement: fonts stay as designed).
QString LookFontFamily();

// From every window's load: ApplyFormLookWithFont with LookFontFamily.
void ApplyFormLook(QWidget& form);

// The look with the given replacement family ("" for none), over every control of the form.
// A designed "MS Sans Serif" the workstation lacks is drawn, where no replacement applies, in an
// installed sans-serif of close metrics.
void ApplyFormLookWithFont(QWidget& form, const QString& replacementFamily);

} // namespace kvb
