#include "payments/details/form/commentlimit.h"

#include "print/job/format/printjobwrap.h"

namespace kvb {

int WrapCommentLines(const QString& comment, const CommentBox& box, QString& rem12345)
{
    SetPrintJobMeasureFont(box.fontName, box.fontSize, box.bold, box.italic, box.underline, false);
    const QString crlf = QStringLiteral("\r\n");
    rem12345.clear();
    int lines = 0;
    for (const QString& source : comment.split(crlf)) {
        QString wrapped;
        lines += qMax<int>(1, WrapPrintText(source, wrapped, box.widthPixels, false));
        wrapped = wrapped.trimmed();
        rem12345 += wrapped;
        if (!rem12345.endsWith(crlf))
            rem12345 += crlf;
    }
    return lines;
}

QString CutCommentToLimit(const QString& comment, int limit, const CommentBox& box)
{
    QString text = comment;
    QString wrapped;
    while (!text.isEmpty() && WrapCommentLines(text, box, wrapped) > limit)
        text.chop(text.endsWith(QLatin1String("\r\n")) ? 2 : 1);
    if (text.endsWith(u'\r') || text.endsWith(u'\n'))
        text.chop(1);
    return text;
}

} // namespace kvb
