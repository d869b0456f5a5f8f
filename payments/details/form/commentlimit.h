// The comment of a payment line wrapped into the print lines of the layout ("REM1" to "REM5"): as
// wide as the dialog's comment box, in its font, and no more lines than the layout prints.
#pragma once

#include <QString>

namespace kvb {

// The comment box: its font and its inner width in pixels.
struct CommentBox {
    QString fontName;
    int fontSize = 8;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    int widthPixels = 0;
};

// LimiteCom: each source line (cut at CR LF) word-wrapped to the box, trimmed and ended with
// CR LF; answers the number of print lines (an empty line counts one). An empty comment gives one
// CR LF.
int WrapCommentLines(const QString& comment, const CommentBox& box, QString& rem12345);

// The comment cut from its end, a character at a time (CR LF together), until it wraps to at
// most limit lines; then a trailing CR or LF removed.
QString CutCommentToLimit(const QString& comment, int limit, const CommentBox& box);

} // namespace kvb
