#include "payments/details/form/commentkeys.h"

#include "platform/vb/strings/strings.h"

namespace kvb {

namespace {

int commentkeysLines(const QString& text, const CommentBox& box)
{
    QString wrapped;
    return WrapCommentLines(text, box, wrapped);
}

} // namespace

CommentKeyEffect CommentKeyEffectOf(const QString& text, int selFrom, int selTo, QChar key, int limit,
                                    const CommentBox& box)
{
    if (key == u'\r') {
        if (text.trimmed().endsWith(u'*'))
            return CommentKeyEffect::ExpandLabel;
        if (commentkeysLines(text, box) == limit)
            return CommentKeyEffect::NextField;
    }
    const int from = qBound(0, qMin(selFrom, selTo), int(text.size()));
    const int to = qBound(from, qMax(selFrom, selTo), int(text.size()));
    const QString typed = key == u'\r' ? QStringLiteral("\r\n") : key == u' ' ? QString(QChar(0x00A0)) : QString(key);
    const QString after = text.left(from) + typed + text.mid(to);
    return commentkeysLines(after, box) > limit ? CommentKeyEffect::Refuse : CommentKeyEffect::Type;
}

QString CommentOnLeaving(const QString& text)
{
    QString kept = text;
    while (kept.endsWith(u'\r') || kept.endsWith(u'\n')) {
        kept.chop(1);
        kept = platform::Trim(kept);
    }
    return kept;
}

} // namespace kvb
