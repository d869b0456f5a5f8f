// The expansion of an automatic label in a label field. The user types a code of LIBAUTO and "*"
// at the end of the label ("HY*"), and the code gives way to its text; "*" alone (or after a
// blank) opens the automatic-label window to pick a text; "A*" and "DE*" put a name after the word.
//
// A caller calls ExpandLibAuto when a label field whose trimmed text ends with "*" is validated
// (Enter, Tab or leaving the field), then keeps the focus in the field so that the user sees the
// result. The entry grid passes a LabelText holding the cell's text and hands its caret on to the
// screen; a window passes its own box (accounts/ui/labels/labelboxes.h).
#pragma once

#include "accounts/labels/labelbox.h"

#include <functional>

namespace kvb {

// Works on the box's text in place:
//   "... CODE*" with a row of that code: "... " + its text + " ";
//   "... A*" / "... DE*" (capitals): "... A " + name + " - ", the name being nameAfterDe after
//   "DE" when it is not empty, nameAfterA otherwise;
//   "... *" or "*": the star removed, then PickLibAuto;
//   an unknown code: the text as typed, "*" included.
// Blanks after the "*" are not part of the label. The caret ends after the text.
void ExpandLibAuto(LabelBox& box, const QString& nameAfterA = QString(), const QString& nameAfterDe = QString());

// The same on a text, for the fields a model holds without a caret.
void ExpandLibAuto(QString& text, const QString& nameAfterA = QString(), const QString& nameAfterDe = QString());

// Shows the automatic-label window for a pick and appends the picked label, trimmed, to the box's
// trimmed text with one blank between (none in an empty box) and one after; closed without a pick,
// the box is left as it is. The caret goes to the end and the focus back to the box.
void PickLibAuto(LabelBox& box);

// The window's pick: shows it modally and answers the label picked, "" when it was closed
// without one. The windows install it at start-up; without it nothing is picked.
using LibAutoPicker = std::function<QString()>;
void InstallLibAutoPicker(LibAutoPicker picker);

} // namespace kvb
