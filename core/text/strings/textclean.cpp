/*
 * Cleans texts by walking their characters or by plain replacement, with no state but constant
 * tables. StripTabsNewlines relies on TabsToSpaces changing its argument in place, and LCaseKeepDo
 * on ReplaceAll doing the same.
 */
#include "core/text/strings/textclean.h"

#include "core/text/strings/textreplace.h"

#include "platform/os/paths/pathtext.h"
#include "platform/vb/strings/strings.h"

namespace kvb {

QString RemoveAccents(QString& text)
{
    // The two strings match by position and must stay equally long: "ç", last in one, gives "c",
    // last in the other.
    static const QString accented = QStringLiteral("éèêaàâîïöôüûùç");
    static const QString plain = QStringLiteral("eeeaaaiioouuuc");
    text = platform::LCase(text);
    for (QChar& c : text) {
        const qsizetype at = accented.indexOf(c);
        if (at >= 0)
            c = plain.at(at);
    }
    return text;
}

QString KeepDigits(const QString& text)
{
    QString digits;
    for (const QChar c : text) {
        if (c >= u'0' && c <= u'9')
            digits += c;
    }
    return digits;
}

QString TabsToSpaces(QString& text)
{
    text.replace(u'\t', u' ');
    return text;
}

QString StripTabsNewlines(QString& text)
{
    TabsToSpaces(text);
    text.remove(u'\n');
    text.remove(u'\r');
    return text;
}

QString BlankSpecialChars(const QString& text)
{
    static const QString special = QStringLiteral("&#@%°/<>!?");
    QString blanked = text;
    for (QChar& c : blanked) {
        if (c.unicode() < 32 || special.contains(c))
            c = u' ';
    }
    return blanked;
}

QString RemoveMarkedWord(const QString& text, const QString& marker)
{
    // indexOf finds an empty marker at 0, which would remove the first word.
    const qsizetype at = marker.isEmpty() ? -1 : text.indexOf(marker);
    if (at < 0)
        return text;
    const qsizetype blank = text.indexOf(u' ', at);
    return text.left(at) + (blank < 0 ? QString() : text.mid(blank));
}

QString LCaseKeepDo(const QString& text)
{
    // The added blank lets a "do" at the very start match; Trim takes it off again.
    QString lowered = u' ' + platform::LCase(text);
    // ReplaceAll also catches both words of "do do x", which share a blank.
    ReplaceAll(lowered, QStringLiteral(" do "), QStringLiteral(" DO "));
    return platform::Trim(lowered);
}

QString GetFileNamePart(const QString& path)
{
    return platform::FileNameOfPath(path);
}

QString SpacesToNbsp(QString& text)
{
    text.replace(u' ', QChar(0x00A0));
    return text;
}

} // namespace kvb
