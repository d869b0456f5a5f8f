#include "rents/sepa/sepatext.h"

#include <algorithm>

namespace kvb {

namespace {

// Letters that do not decompose into a base letter and marks.
QString sepatextSpelt(QChar c)
{
    switch (c.unicode()) {
    case u'Æ': return QStringLiteral("AE");
    case u'æ': return QStringLiteral("ae");
    case u'Œ': return QStringLiteral("OE");
    case u'œ': return QStringLiteral("oe");
    case u'ß': return QStringLiteral("ss");
    case u'Ø': return QStringLiteral("O");
    case u'ø': return QStringLiteral("o");
    case u'Đ': return QStringLiteral("D");
    case u'đ': return QStringLiteral("d");
    case u'Ł': return QStringLiteral("L");
    case u'ł': return QStringLiteral("l");
    case u'&': return QStringLiteral("+");
    case u'’': case u'‘': case u'`': return QStringLiteral("'");
    case u'–': case u'—': case u'_': return QStringLiteral("-");
    default: return QString();
    }
}

} // namespace

bool IsSepaLatin(QChar c)
{
    const char16_t u = c.unicode();
    if ((u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || (u >= u'0' && u <= u'9'))
        return true;
    switch (u) {
    case u'/': case u'-': case u'?': case u':': case u'(': case u')': case u'.': case u',': case u'\'': case u'+': case u' ':
        return true;
    default:
        return false;
    }
}

bool IsSepaLatinText(const QString& text)
{
    return std::all_of(text.begin(), text.end(), IsSepaLatin);
}

QString SepaLatin(const QString& text)
{
    // The set's only white space is the blank: a text of the set without a blank at either end
    // and without two in a row is simplified already, and shared rather than copied.
    bool latin = true;
    bool simple = !text.isEmpty() && text.front() != u' ' && text.back() != u' ';
    for (qsizetype i = 0; latin && i < text.size(); ++i) {
        latin = IsSepaLatin(text[i]);
        simple = simple && !(text[i] == u' ' && text[i - 1] == u' ');
    }
    if (latin)
        return simple ? text : text.simplified();
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        if (IsSepaLatin(c)) {
            out += c;
            continue;
        }
        const QString spelt = sepatextSpelt(c);
        if (!spelt.isEmpty()) {
            out += spelt;
            continue;
        }
        // A decomposed letter keeps its base when the base is in the set.
        const QString decomposed = QString(c).normalized(QString::NormalizationForm_D);
        out += !decomposed.isEmpty() && decomposed != QString(c) && IsSepaLatin(decomposed.front()) ? decomposed.front() : QChar(u' ');
    }
    return out.simplified();
}

} // namespace kvb
