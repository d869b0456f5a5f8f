#include "platform/os/ini/inidocument.h"

#include "platform/vb/variant/error.h"

namespace platform {

namespace {

bool iniIsSectionLine(QStringView trimmed)
{
    return trimmed.startsWith(QLatin1Char('['));
}

// The name between "[" and the last "]" (or the end of the line).
QStringView iniSectionName(QStringView trimmed)
{
    qsizetype close = trimmed.lastIndexOf(QLatin1Char(']'));
    if (close < 0)
        close = trimmed.size();
    return trimmed.mid(1, close - 1).trimmed();
}

// The key of a "key=value" line; empty for blank lines, comments and lines without "=".
QStringView iniKeyName(QStringView trimmed)
{
    if (trimmed.startsWith(QLatin1Char(';')) || iniIsSectionLine(trimmed))
        return {};
    const qsizetype equals = trimmed.indexOf(QLatin1Char('='));
    return equals < 0 ? QStringView() : trimmed.left(equals).trimmed();
}

QString iniRawValue(QStringView trimmed)
{
    QStringView value = trimmed.mid(trimmed.indexOf(QLatin1Char('=')) + 1).trimmed();
    if (value.size() >= 2 && value.front() == value.back()
        && (value.front() == QLatin1Char('"') || value.front() == QLatin1Char('\'')))
        value = value.mid(1, value.size() - 2);
    return value.toString();
}

bool iniSameName(QStringView a, QStringView b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

bool iniHasLineBreak(const QString& text)
{
    return text.contains(QLatin1Char('\r')) || text.contains(QLatin1Char('\n'));
}

void iniRefuse(const QString& what, const QString& text)
{
    Raise(err::InvalidProcedureCall, QStringLiteral("%1 invalide pour un fichier INI : « %2 »").arg(what, text));
}

} // namespace

IniDocument IniDocument::parse(QStringView text)
{
    QStringList lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != QLatin1Char('\r') && text[i] != QLatin1Char('\n'))
            continue;
        lines.append(text.mid(start, i - start).toString());
        if (text[i] == QLatin1Char('\r') && i + 1 < text.size() && text[i + 1] == QLatin1Char('\n'))
            ++i;
        start = i + 1;
    }
    if (start < text.size())
        lines.append(text.mid(start).toString());
    return IniDocument(std::move(lines));
}

QString IniDocument::text() const
{
    QString text;
    for (const QString& line : lines_) {
        text += line;
        text += QLatin1String("\r\n");
    }
    return text;
}

qsizetype IniDocument::findSection(const QString& section) const
{
    for (qsizetype i = 0; i < lines_.size(); ++i) {
        const QStringView trimmed = QStringView(lines_[i]).trimmed();
        if (iniIsSectionLine(trimmed) && iniSameName(iniSectionName(trimmed), section))
            return i;
    }
    return -1;
}

qsizetype IniDocument::sectionEnd(qsizetype header) const
{
    qsizetype i = header + 1;
    while (i < lines_.size() && !iniIsSectionLine(QStringView(lines_[i]).trimmed()))
        ++i;
    return i;
}

qsizetype IniDocument::findKey(const QString& section, const QString& key) const
{
    const qsizetype header = findSection(section);
    if (header < 0)
        return -1;
    const qsizetype end = sectionEnd(header);
    for (qsizetype i = header + 1; i < end; ++i) {
        const QStringView name = iniKeyName(QStringView(lines_[i]).trimmed());
        if (!name.isEmpty() && iniSameName(name, key))
            return i;
    }
    return -1;
}

std::optional<QString> IniDocument::value(const QString& section, const QString& key) const
{
    const qsizetype line = findKey(section, key);
    if (line < 0)
        return std::nullopt;
    return iniRawValue(QStringView(lines_[line]).trimmed());
}

qsizetype IniDocument::lineOf(const QString& section, const QString& key) const
{
    return findKey(section, key) + 1;
}

QHash<QString, QHash<QString, QString>> IniDocument::allValues() const
{
    QHash<QString, QHash<QString, QString>> values;
    QHash<QString, QString>* section = nullptr;
    // Sections mostly repeat the same keys: a key spelt as one met before shares its upper-cased
    // name instead of making it again.
    QList<std::pair<QString, QString>> keyNames;
    const auto upperKey = [&keyNames](QStringView name) {
        for (const auto& [spelt, upper] : keyNames) {
            if (spelt == name)
                return upper;
        }
        QString upper = name.toString().toUpper();
        if (keyNames.size() < 64)
            keyNames.append({name.toString(), upper});
        return upper;
    };
    for (const QString& line : lines_) {
        const QStringView trimmed = QStringView(line).trimmed();
        if (iniIsSectionLine(trimmed)) {
            const QString name = iniSectionName(trimmed).toString().toUpper();
            section = values.contains(name) ? nullptr : &values[name];
            continue;
        }
        const QStringView name = iniKeyName(trimmed);
        if (section == nullptr || name.isEmpty())
            continue;
        // The first value of a key holds: one look-up, the slot filled only when it is new.
        const qsizetype known = section->size();
        QString& value = (*section)[upperKey(name)];
        if (section->size() != known)
            value = iniRawValue(trimmed);
    }
    return values;
}

QStringList IniDocument::sections() const
{
    QStringList names;
    for (const QString& line : lines_) {
        const QStringView trimmed = QStringView(line).trimmed();
        if (!iniIsSectionLine(trimmed))
            continue;
        const QString name = iniSectionName(trimmed).toString();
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
        const QString name = iniKeyName(QStringView(lines_[i]).trimmed()).toString();
        if (!name.isEmpty() && !names.contains(name, Qt::CaseInsensitive))
            names.append(name);
    }
    return names;
}

void IniDocument::setValue(const QString& section, const QString& key, const QString& value)
{
    if (section.trimmed().isEmpty() || section.contains(QLatin1Char(']')) || iniHasLineBreak(section))
        iniRefuse(QStringLiteral("Section"), section);
    if (key.trimmed().isEmpty() || key.contains(QLatin1Char('=')) || iniHasLineBreak(key)
        || key.trimmed().startsWith(QLatin1Char(';')) || key.trimmed().startsWith(QLatin1Char('[')))
        iniRefuse(QStringLiteral("Clé"), key);
    if (iniHasLineBreak(value))
        iniRefuse(QStringLiteral("Valeur"), value);

    const qsizetype header = findSection(section);
    if (header < 0) {
        if (!lines_.isEmpty() && !lines_.last().trimmed().isEmpty())
            lines_.append(QString());
        lines_.append(QLatin1Char('[') + section + QLatin1Char(']'));
        lines_.append(key + QLatin1Char('=') + value);
        return;
    }
    const qsizetype end = sectionEnd(header);
    qsizetype lastFilled = header;
    for (qsizetype i = header + 1; i < end; ++i) {
        const QStringView trimmed = QStringView(lines_[i]).trimmed();
        const QStringView name = iniKeyName(trimmed);
        if (!name.isEmpty() && iniSameName(name, key)) {
            lines_[i] = name.toString() + QLatin1Char('=') + value;
            return;
        }
        if (!trimmed.isEmpty())
            lastFilled = i;
    }
    lines_.insert(lastFilled + 1, key + QLatin1Char('=') + value);
}

bool IniDocument::removeKey(const QString& section, const QString& key)
{
    const qsizetype header = findSection(section);
    if (header < 0)
        return false;
    bool removed = false;
    for (qsizetype i = sectionEnd(header) - 1; i > header; --i) {
        const QStringView name = iniKeyName(QStringView(lines_[i]).trimmed());
        if (!name.isEmpty() && iniSameName(name, key)) {
            lines_.removeAt(i);
            removed = true;
        }
    }
    return removed;
}

} // namespace platform
