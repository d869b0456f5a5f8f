#include "platform/os/ini/inivalues.h"

#include "platform/os/ini/inidocument.h"
#include "platform/os/ini/inilines.h"

namespace platform {

namespace {

// A section of up to this many keys is searched in order: its entries lie together, where a hash
// of every key of a large file would miss the cache at each look-up.
constexpr qsizetype iniValuesInOrder = 32;

} // namespace

bool operator==(const IniValues::Name& a, const IniValues::Name& b)
{
    return a.section == b.section && IniSameName(a.text, b.text);
}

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
    entries_.reserve(size_t(document.lines_.size()));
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
                ranges_.push_back({qsizetype(entries_.size()), qsizetype(entries_.size())});
                section = index;
            } else {
                section = -1;
            }
            continue;
        }
        const QStringView key = IniKeyName(trimmed);
        // The first value of a key holds.
        if (section >= 0 && !key.isEmpty() && find(section, key) < 0)
            add(section, key, IniValueText(trimmed));
    }
}

qsizetype IniValues::find(qsizetype section, QStringView key) const
{
    const Range range = ranges_[size_t(section)];
    if (range.end - range.first > iniValuesInOrder)
        return longSectionKeys_.value(Name{section, key}, -1);
    for (qsizetype i = range.first; i < range.end; ++i) {
        if (IniSameName(entries_[size_t(i)].key, key))
            return i;
    }
    return -1;
}

void IniValues::add(qsizetype section, QStringView key, QStringView value)
{
    Range& range = ranges_[size_t(section)];
    entries_.push_back({key, value});
    ++range.end;
    // A section that outgrows the search in order has all its keys put by name at once.
    if (range.end - range.first == iniValuesInOrder + 1) {
        for (qsizetype i = range.first; i < range.end; ++i)
            longSectionKeys_.insert(Name{section, entries_[size_t(i)].key}, i);
    } else if (range.end - range.first > iniValuesInOrder) {
        longSectionKeys_.insert(Name{section, key}, range.end - 1);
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
    const qsizetype entry = values_->find(index_, key);
    return entry < 0 ? QString() : values_->entries_[size_t(entry)].value.toString();
}

} // namespace platform
