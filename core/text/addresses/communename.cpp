/*
 * Reduces a name to its allowed characters, then tidies blanks and expands a leading "ST ":
 * "ST-DENIS" becomes "ST DENIS", then "SAINT DENIS".
 */
#include "core/text/addresses/communename.h"

#include "platform/vb/strings/strings.h"

namespace kvb {

QString NormCommune(const QString& text)
{
    QString kept;
    kept.reserve(text.size());
    for (const QChar c : text) {
        if (c == QChar(0x0152))
            kept += QStringLiteral("OE");
        else if (c == u' ' || c == u'\'' || c == u'(' || c == u')' || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9'))
            kept += c;
        else
            kept += u' ';
    }
    // Trimming comes before the "ST " test so that a leading blank cannot hide it.
    QString name = platform::Trim(platform::Replace(kept, QStringLiteral("  "), QStringLiteral(" ")));
    if (name.startsWith(QStringLiteral("ST ")))
        name = QStringLiteral("SAINT ") + name.mid(3);
    return name;
}

} // namespace kvb
