/*
 * Classifies and cuts up single trimmed lines, returning views into the caller's text, which must
 * outlive them.
 */
#include "platform/os/ini/inilines.h"

namespace platform {

bool IsIniSectionLine(QStringView trimmed)
{
    return trimmed.startsWith(QLatin1Char('['));
}

QStringView IniSectionName(QStringView trimmed)
{
    // A header without "]" still counts: "[abc" gives "abc", and "[a]b]" gives "a]b".
    qsizetype close = trimmed.lastIndexOf(QLatin1Char(']'));
    if (close < 0)
        close = trimmed.size();
    return trimmed.mid(1, close - 1).trimmed();
}

QStringView IniKeyName(QStringView trimmed)
{
    if (trimmed.startsWith(QLatin1Char(';')) || IsIniSectionLine(trimmed))
        return {};
    // The first "=" ends the key, so "a=b=c" is key "a" with value "b=c".
    const qsizetype equals = trimmed.indexOf(QLatin1Char('='));
    return equals < 0 ? QStringView() : trimmed.left(equals).trimmed();
}

QStringView IniValueText(QStringView trimmed)
{
    QStringView value = trimmed.mid(trimmed.indexOf(QLatin1Char('=')) + 1).trimmed();
    // The size test keeps a lone quote as it is. Blanks inside the quotes survive, as nothing is
    // trimmed afterwards.
    if (value.size() >= 2 && value.front() == value.back()
        && (value.front() == QLatin1Char('"') || value.front() == QLatin1Char('\'')))
        value = value.mid(1, value.size() - 2);
    return value;
}

bool IniSameName(QStringView a, QStringView b)
{
    // Names equal whatever their case have the same length; they are mostly asked as spelt.
    return a.size() == b.size() && (a == b || a.compare(b, Qt::CaseInsensitive) == 0);
}

} // namespace platform
