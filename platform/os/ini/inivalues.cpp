#include "platform/os/ini/inivalues.h"

#include "platform/os/ini/inidocument.h"
#include "platform/os/ini/inilines.h"

namespace platform {

// Hashes the name as the case-insensitive comparison sees it: code point by code point, folded.
size_t qHash(const IniValues::Name& name, size_t seed)
{
    size_t hash = size_t(name.section) * 0x9E3779B1u;
    const char16_t* text = name.text.utf16();
    const qsizetype size = name.text.size();
    for (qsizetype i = 0; i < size; ++i) {
        char32_t c = text[i];
        if (c < 0x80) {
            if (c - u'A' < 26u)
                c += u'a' - u'A';
        } else {
            if (QChar::isHighSurrogate(c) && i + 1 < size && QChar::isLowSurrogate(text[i + 1]))
                c = QChar::surrogateToUcs4(char16_t(c), text[++i]);
            c = QChar::toCaseFolded(c);
        }
        hash = hash * 31 + c;
    }
    return ::qHash(hash, seed);
}

IniValues::IniValues(const IniDocument& document) : text_(document.text_)
{
    values_.reserve(document.lines_.size());
    qsizetype section = -1;
    for (qsizetype i = 0; i < document.lines_.size(); ++i) {
        const QStringView trimmed = document.line(i).trimmed();
        if (IsIniSectionLine(trimmed)) {
            const QStringView name = IniSectionName(trimmed);
            const qsizetype known = sectionIndex_.size();
            qsizetype& index = sectionIndex_[Name{-1, name}];
            // Only the first section of a name is read; the keys of a later one are skipped.
            if (sectionIndex_.size() != known) {
                index = sectionNames_.size();
                sectionNames_.append(name);
                section = index;
            } else {
                section = -1;
            }
            continue;
        }
        const QStringView key = IniKeyName(trimmed);
        if (section < 0 || key.isEmpty())
            continue;
        // The first value of a key holds: one look-up, the slot filled only when it is new.
        const qsizetype known = values_.size();
        QStringView& value = values_[Name{section, key}];
        if (values_.size() != known)
            value = IniValueText(trimmed);
    }
}

IniValues::Section IniValues::section(QStringView name) const
{
    return Section(this, sectionIndex_.value(Name{-1, name}, -1));
}

QStringList IniValues::sections() const
{
    QStringList names;
    names.reserve(sectionNames_.size());
    for (const QStringView name : sectionNames_)
        names.append(name.toString());
    return names;
}

QString IniValues::Section::value(QStringView key) const
{
    if (index_ < 0)
        return QString();
    return values_->values_.value(Name{index_, key}).toString();
}

} // namespace platform
