/*
 * Keeps an INI text as one string plus a list of spans, one for each line, and answers look-ups by
 * scanning those lines in order. A key is searched between the header findSection gives and the
 * line sectionEnd gives, while the inilines functions decide what each line is. An edit leaves the
 * existing characters alone: it appends the new line to the string and then replaces, inserts or
 * drops a span. text() rebuilds the file from the spans, so characters no span points to any more
 * are left out.
 */
#include "platform/os/ini/inidocument.h"

#include "platform/os/ini/inilines.h"
#include "platform/vb/variant/error.h"

namespace platform {

namespace {

bool iniHasLineBreak(const QString& text)
{
    return text.contains(QLatin1Char('\r')) || text.contains(QLatin1Char('\n'));
}

void iniRefuse(const QString& what, const QString& text)
{
    Raise(err::InvalidProcedureCall, QStringLiteral("%1 invalide pour un fichier INI : « %2 »").arg(what, text));
}

} // namespace

IniDocument IniDocument::parse(QString text)
{
    IniDocument document;
    document.text_ = std::move(text);
    // Taken after the move, so that it views the string the document now owns.
    const QStringView all(document.text_);
    // Counted first, so that the lines of a large file are not copied as their list grows.
    qsizetype ends = 0;
    for (qsizetype i = 0; i < all.size(); ++i) {
        if (all[i] == QLatin1Char('\n') || (all[i] == QLatin1Char('\r') && (i + 1 == all.size() || all[i + 1] != QLatin1Char('\n'))))
            ++ends;
    }
    document.lines_.reserve(ends + 1);
    qsizetype start = 0;
    for (qsizetype i = 0; i < all.size(); ++i) {
        if (all[i] != QLatin1Char('\r') && all[i] != QLatin1Char('\n'))
            continue;
        // The break stays outside the span and an empty line is kept with size 0: "a\r\n\r\nb"
        // gives {0, 1}, {3, 0} and, after the loop, {5, 1}.
        document.lines_.append({start, i - start});
        if (all[i] == QLatin1Char('\r') && i + 1 < all.size() && all[i + 1] == QLatin1Char('\n'))
            ++i;
        start = i + 1;
    }
    // A last line without a break still counts, while a text that ends in a break gets no extra
    // empty line.
    if (start < all.size())
        document.lines_.append({start, all.size() - start});
    return document;
}

IniDocument::Span IniDocument::appended(const QString& line)
{
    // The offset is read before the text grows. Growing can move the characters, so a view
    // obtained from line() must not be used after this call; spans stay right because they are
    // offsets.
    const Span span{text_.size(), line.size()};
    text_ += line;
    return span;
}

QString IniDocument::text() const
{
    QString text;
    text.reserve(text_.size() + 2 * lines_.size());
    for (qsizetype i = 0; i < lines_.size(); ++i) {
        text += line(i);
        text += QLatin1String("\r\n");
    }
    return text;
}

qsizetype IniDocument::findSection(const QString& section) const
{
    for (qsizetype i = 0; i < lines_.size(); ++i) {
        const QStringView trimmed = line(i).trimmed();
        if (IsIniSectionLine(trimmed) && IniSameName(IniSectionName(trimmed), section))
            return i;
    }
    return -1;
}

qsizetype IniDocument::sectionEnd(qsizetype header) const
{
    qsizetype i = header + 1;
    while (i < lines_.size() && !IsIniSectionLine(line(i).trimmed()))
        ++i;
    return i;
}

qsizetype IniDocument::findKey(const QString& section, const QString& key) const
{
    // Only the first section of that name is searched: a key found solely in a later section of
    // the same name counts as missing.
    const qsizetype header = findSection(section);
    if (header < 0)
        return -1;
    const qsizetype end = sectionEnd(header);
    for (qsizetype i = header + 1; i < end; ++i) {
        const QStringView name = IniKeyName(line(i).trimmed());
        if (!name.isEmpty() && IniSameName(name, key))
            return i;
    }
    return -1;
}

std::optional<QString> IniDocument::value(const QString& section, const QString& key) const
{
    const qsizetype found = findKey(section, key);
    if (found < 0)
        return std::nullopt;
    // A line "key=" gives an empty string, which callers can tell from the nullopt of a missing
    // key.
    return IniValueText(line(found).trimmed()).toString();
}

qsizetype IniDocument::lineOf(const QString& section, const QString& key) const
{
    return findKey(section, key) + 1;
}

qsizetype IniDocument::lineOfSection(const QString& section) const
{
    return findSection(section) + 1;
}

IniValues IniDocument::values() const
{
    return IniValues(*this);
}

QStringList IniDocument::sections() const
{
    QStringList names;
    for (qsizetype i = 0; i < lines_.size(); ++i) {
        const QStringView trimmed = line(i).trimmed();
        if (!IsIniSectionLine(trimmed))
            continue;
        const QString name = IniSectionName(trimmed).toString();
        if (!names.contains(name, Qt::CaseInsensitive))
            names.append(name);
    }
    return names;
}

QStringList IniDocument::keys(const QString& section) const
{
    QStringList names;
    const qsizetype header = findSection(section);
    if (header < 0)
        return names;
    const qsizetype end = sectionEnd(header);
    for (qsizetype i = header + 1; i < end; ++i) {
        const QString name = IniKeyName(line(i).trimmed()).toString();
        if (!name.isEmpty() && !names.contains(name, Qt::CaseInsensitive))
            names.append(name);
    }
    return names;
}

void IniDocument::setValue(const QString& section, const QString& key, const QString& value)
{
    // All three checks come before the first edit, so a refused call leaves the document as it
    // was.
    if (section.trimmed().isEmpty() || section.contains(QLatin1Char(']')) || iniHasLineBreak(section))
        iniRefuse(QStringLiteral("Section"), section);
    // A key starting with ";" or "[" would be read back as a comment or a section header.
    if (key.trimmed().isEmpty() || key.contains(QLatin1Char('=')) || iniHasLineBreak(key)
        || key.trimmed().startsWith(QLatin1Char(';')) || key.trimmed().startsWith(QLatin1Char('[')))
        iniRefuse(QStringLiteral("Clé"), key);
    if (iniHasLineBreak(value))
        iniRefuse(QStringLiteral("Valeur"), value);

    const qsizetype header = findSection(section);
    if (header < 0) {
        // A blank line sets the new section apart, unless the document is empty or already ends
        // with one.
        if (!lines_.isEmpty() && !line(lines_.size() - 1).trimmed().isEmpty())
            lines_.append(appended(QString()));
        lines_.append(appended(QLatin1Char('[') + section + QLatin1Char(']')));
        lines_.append(appended(key + QLatin1Char('=') + value));
        return;
    }
    const qsizetype end = sectionEnd(header);
    // Starts at the header so that an empty section gets its key right below it. With "[A]",
    // "a=1", a blank line and "[B]", it ends at 1 and the new key goes in at 2, before the blank
    // line.
    qsizetype lastFilled = header;
    for (qsizetype i = header + 1; i < end; ++i) {
        const QStringView trimmed = line(i).trimmed();
        const QStringView name = IniKeyName(trimmed);
        if (!name.isEmpty() && IniSameName(name, key)) {
            // The name is copied into a new string before the text grows, since it is a view into
            // that text.
            lines_[i] = appended(name.toString() + QLatin1Char('=') + value);
            return;
        }
        if (!trimmed.isEmpty())
            lastFilled = i;
    }
    lines_.insert(lastFilled + 1, appended(key + QLatin1Char('=') + value));
}

bool IniDocument::removeKey(const QString& section, const QString& key)
{
    const qsizetype header = findSection(section);
    if (header < 0)
        return false;
    bool removed = false;
    // Goes backwards so that a removal does not shift the lines still to visit. Every duplicate
    // goes, or the next one would become the key's value.
    for (qsizetype i = sectionEnd(header) - 1; i > header; --i) {
        const QStringView name = IniKeyName(line(i).trimmed());
        if (!name.isEmpty() && IniSameName(name, key)) {
            lines_.removeAt(i);
            removed = true;
        }
    }
    return removed;
}

} // namespace platform
