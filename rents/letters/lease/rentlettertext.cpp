#include "rents/letters/lease/rentlettertext.h"

#include "platform/os/encodings/windows1252.h"
#include "print/letters/rtf/rtfmerge.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

#include <algorithm>
#include <array>

namespace kvb {

namespace {

void rentlettertextHex(QString& out, unsigned char byte)
{
    static const char digits[] = "0123456789abcdef";
    const char escaped[] = {'\\', '\'', digits[byte >> 4], digits[byte & 0xf]};
    out += QLatin1StringView(escaped, sizeof escaped);
}

// True when every "{" of the text is closed and no "}" closes more than was opened; escaped
// braces and backslashes are text.
bool rentlettertextBalanced(const QString& text)
{
    int depth = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u'\\') {
            ++i;
        } else if (c == u'{') {
            ++depth;
        } else if (c == u'}') {
            if (--depth < 0)
                return false;
        }
    }
    return depth == 0;
}

// The ASCII characters that go in as they are: all but the RTF's own and the fields' brackets.
constexpr std::array<bool, 0x80> rentlettertextPlain = [] {
    std::array<bool, 0x80> plain{};
    for (char16_t c = 0; c < 0x80; ++c)
        plain[c] = c != u'\\' && c != u'{' && c != u'}' && c != u'[' && c != u']';
    return plain;
}();

} // namespace

QString RtfMergeText(const QString& text)
{
    // Most values hold nothing to escape: they go in as they are.
    const auto plain = [](QChar c) {
        const char16_t u = c.unicode();
        return u < 0x80 && rentlettertextPlain[u];
    };
    const QChar* const end = text.cend();
    const QChar* at = std::find_if_not(text.cbegin(), end, plain);
    if (at == end)
        return text;
    QString out;
    out.reserve(text.size() * 2); // room for a few escapes without growing
    out += QStringView(text.cbegin(), at);
    while (at != end) {
        const char16_t u = at->unicode();
        // The code page's upper half is Latin-1's: only the other characters need the table.
        if (u < 0x80 || (u >= 0xa0 && u <= 0xff)) {
            rentlettertextHex(out, static_cast<unsigned char>(u));
        } else {
            for (const char byte : platform::EncodeWindows1252(QStringView(at, 1)))
                rentlettertextHex(out, static_cast<unsigned char>(byte));
        }
        // The plain run up to the next character to escape goes in at once.
        const QChar* const next = std::find_if_not(at + 1, end, plain);
        out += QStringView(at + 1, next);
        at = next;
    }
    return out;
}

bool RentTemplateNameSafe(const QString& name)
{
    const QString trimmed = name.trimmed();
    return !trimmed.isEmpty() && !trimmed.contains(u'\\') && !trimmed.contains(u'/') && !trimmed.contains(QStringLiteral(".."))
           && !trimmed.contains(u':');
}

QString FindFileNoCase(const QString& base, const QString& relative)
{
    QString path = base;
    QStringList parts = relative.split(u'\\');
    parts.removeAll(QString());
    if (parts.isEmpty())
        return QString();
    // Most names are written as they are on the disk: one look at the file instead of a listing
    // of each folder.
    const QString exact = QDir(base).filePath(parts.join(u'/'));
    if (QFileInfo(exact).isFile())
        return exact;
    for (qsizetype i = 0; i < parts.size(); ++i) {
        const bool last = i == parts.size() - 1;
        const QDir dir(path);
        QString found;
        for (const QString& entry : dir.entryList(last ? QDir::Files : QDir::Dirs | QDir::NoDotAndDotDot)) {
            if (entry.compare(parts.at(i), Qt::CaseInsensitive) == 0) {
                found = entry;
                break;
            }
        }
        if (found.isEmpty())
            return QString();
        path = dir.filePath(found);
    }
    return path;
}

QString RtfTemplateFault(const QString& nativePath)
{
    const QString name = QFileInfo(nativePath).fileName();
    const QString text = ReadRtfTemplate(nativePath);
    if (text.isEmpty())
        return QStringLiteral("Le modèle « %1 » est introuvable ou illisible.").arg(name);
    if (!text.startsWith(QStringLiteral("{\\rtf")))
        return QStringLiteral("Le fichier « %1 » n'est pas un document RTF.").arg(name);
    if (!rentlettertextBalanced(text))
        return QStringLiteral("Le modèle « %1 » est endommagé (accolades déséquilibrées).").arg(name);
    const qsizetype open = text.lastIndexOf(u'[');
    if (open >= 0 && text.indexOf(u']', open) < 0)
        return QStringLiteral("Le modèle « %1 » contient un champ non fermé.").arg(name);
    return QString();
}

} // namespace kvb
