// The keys typed in a comment box of the payment-details dialog, held to the number of lines the
// layout prints, and the comment tidied when the box is left.
#pragma once

#include "payments/details/form/commentlimit.h"

#include <QString>

namespace kvb {

enum class CommentKeyEffect {
    Type,        // the key goes into the box
    Refuse,      // the comment would wrap past the layout's lines
    ExpandLabel, // Enter after "*": the automatic label is expanded, nothing is typed
    NextField,   // Enter on a comment already as long as the layout prints: the next field
};

// What key does in the box holding text (CR LF line ends) with [selFrom, selTo) selected; Enter
// is given as '\r'. limit is the layout's comment lines (above 0). Enter is counted as CR LF and a
// blank as a non-breaking blank when the text is wrapped.
CommentKeyEffect CommentKeyEffectOf(const QString& text, int selFrom, int selTo, QChar key, int limit,
                                    const CommentBox& box);

// The comment as the box keeps it when it is left: trailing CR and LF removed one at a time, the
// blanks at both ends trimmed each time one is.
QString CommentOnLeaving(const QString& text);

} // namespace kvb
