#include "core/text/strings/xmltext.h"

#include "core/files/operations/filetext.h"
#include "platform/os/encodings/windows1252.h"

namespace kvb {

namespace {

// The character of a decoded code; nothing for 0 and for codes no character has.
QString xmltextCharacter(qint64 code)
{
    if (code <= 0 || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return QString();
    const char32_t point = static_cast<char32_t>(code);
    return QString::fromUcs4(&point, 1);
}

// The byte a character of a file read one character per byte stands for (Windows-1252).
qint32 xmltextByte(QChar c)
{
    if (c.unicode() < 0x100)
        return c.unicode();
    const QByteArray bytes = platform::EncodeWindows1252(QStringView(&c, 1));
    return bytes.isEmpty() ? 0 : static_cast<unsigned char>(bytes.at(0));
}

// Upper case one character for one, so that positions found in it hold in the text.
QString xmltextUpper(const QString& text)
{
    QString upper(text);
    for (QChar& c : upper)
        c = c.toUpper();
    return upper;
}

// The five standard entities give their characters back: a beneficiary "Dupont &amp; Fils" keeps its
// ampersand. Any other named entity is dropped.
struct XmlEntity {
    QLatin1String name; // after "&", up to and with ";", upper case
    QChar character;
};

constexpr XmlEntity xmltextEntities[] = {
    {QLatin1String("APOS;"), u'\''}, {QLatin1String("QUOT;"), u'"'}, {QLatin1String("AMP;"), u'&'},
    {QLatin1String("LT;"), u'<'},    {QLatin1String("GT;"), u'>'},
};

// Decodes the reference or entity at position i (text[i] is "&"); answers the next position.
qsizetype xmltextReference(const QString& text, qsizetype i, QString& out)
{
    const qsizetype end = text.indexOf(u';', i + 1);
    if (text.mid(i, 2) == QLatin1String("&#")) {
        if (end < 0)
            return i + 1;
        qsizetype digits = i + 2;
        while (digits < end && text.at(digits).isDigit() && digits - i < 12)
            ++digits;
        out += xmltextCharacter(text.mid(i + 2, digits - i - 2).toLongLong());
        return end + 1;
    }
    const QString name = xmltextUpper(text.mid(i + 1, 5));
    for (const XmlEntity& entity : xmltextEntities) {
        if (name.startsWith(entity.name)) {
            out += entity.character;
            return i + 1 + entity.name.size();
        }
    }
    return end < 0 ? i + 1 : end + 1;
}

} // namespace

qint32 Utf8ToCodePoint(const QString& bytes)
{
    auto byte = [&bytes](int i) { return xmltextByte(bytes.at(i)); };
    switch (bytes.size()) {
    case 1:
        return byte(0);
    case 2:
        return (byte(0) & 31) * 64 + (byte(1) & 63);
    case 3:
        return (byte(0) & 15) * 4096 + (byte(1) & 63) * 64 + (byte(2) & 63);
    default:
        return 0;
    }
}

QString DecodeXmlText(const QString& text)
{
    QString out;
    out.reserve(text.size());
    qsizetype i = 0;
    const auto plain = [](qint32 b) { return b != u'&' && b != 225 && (b < 195 || b > 198); };
    while (i < text.size()) {
        // Runs of plain characters are copied at once: most of a document is plain.
        qsizetype run = i;
        while (run < text.size() && plain(xmltextByte(text.at(run))))
            ++run;
        if (run > i) {
            out += QStringView(text).mid(i, run - i);
            i = run;
            continue;
        }
        const qint32 b = xmltextByte(text.at(i));
        const qsizetype length = b == 225 ? 3 : (b >= 195 && b <= 198 ? 2 : 1);
        if (length > 1 && i + length <= text.size()) {
            out += xmltextCharacter(Utf8ToCodePoint(text.mid(i, length)));
            i += length;
        } else if (b == u'&') {
            i = xmltextReference(text, i, out);
        } else {
            out += text.at(i);
            ++i;
        }
    }
    return out;
}

QString GetXmlTagText(const QString& xml, const QString& tag)
{
    const QString upper = xmltextUpper(xml);
    const QString name = xmltextUpper(tag.trimmed());
    const QString start = u'<' + name + u'>';
    const qsizetype begin = upper.indexOf(start);
    if (begin < 0)
        return QString();
    const qsizetype from = begin + start.size();
    const qsizetype end = upper.indexOf(QStringLiteral("</") + name + u'>', from);
    if (end < 0)
        return QString();
    return DecodeXmlText(xml.mid(from, end - from));
}

qsizetype XmlTagLine(const QString& xml, const QString& tag)
{
    const qsizetype begin = xmltextUpper(xml).indexOf(u'<' + xmltextUpper(tag.trimmed()) + u'>');
    return begin < 0 ? 0 : QStringView(xml).left(begin).count(u'\n') + 1;
}

QString GetXmlFileTagText(const QString& path, const QString& tag)
{
    return GetXmlTagText(ReadFileText(path), tag);
}

QString EscapeXmlText(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        if (c == u'&')
            out += QStringLiteral("&amp;");
        else if (c == u'<')
            out += QStringLiteral("&lt;");
        else if (c == u'>')
            out += QStringLiteral("&gt;");
        else
            out += c;
    }
    return out;
}

} // namespace kvb
