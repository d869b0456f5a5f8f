// The lines of an INI file and Windows' private-profile rules over them: sections and keys match
// whatever their case, the first of duplicates wins, lines starting with ";" are comments, values
// come back trimmed with one pair of surrounding quotes removed. Edits keep every other line,
// comment and the order as they were, and keep the spelling of existing names.
#pragma once

#include "platform/os/ini/inivalues.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace platform {

class IniDocument {
public:
    IniDocument() = default;
    // CR LF, LF and a lone CR all end a line. The text is kept whole, its lines pointing into it.
    static IniDocument parse(QString text);

    // The lines, each followed by CR LF, as Windows writes them.
    QString text() const;

    // The value of the key, or nothing when the section or the key is missing.
    std::optional<QString> value(const QString& section, const QString& key) const;
    // The line of the file (from 1) value() reads the key from; 0 when it reads none.
    qsizetype lineOf(const QString& section, const QString& key) const;
    // The line of the section's header (from 1); 0 when the file has no such section.
    qsizetype lineOfSection(const QString& section) const;
    QStringList sections() const;
    // Every value indexed in one pass, for readers of many keys, under the rules of value().
    IniValues values() const;
    QStringList keys(const QString& section) const;

    // Replaces the key's line, or adds it after the last line of the section, or adds the section
    // at the end. A section holding "]" or a line break, a key holding "=" or a line break, or a
    // value holding a line break would write other lines: they raise error 5.
    void setValue(const QString& section, const QString& key, const QString& value);

    // Each answers whether anything was removed.
    bool removeKey(const QString& section, const QString& key);

private:
    friend class IniValues;

    // A line as an offset and a length into the text: a file of tens of thousands of lines is
    // read into one string, not a string a line. An edited line is appended to the text.
    struct Span {
        qsizetype start;
        qsizetype size;
    };

    QStringView line(qsizetype i) const { return QStringView(text_).mid(lines_[i].start, lines_[i].size); }
    Span appended(const QString& line);

    qsizetype findSection(const QString& section) const; // header line, or -1
    qsizetype sectionEnd(qsizetype header) const;         // first line after the section
    qsizetype findKey(const QString& section, const QString& key) const; // index of the key's line, or -1

    QString text_;
    QList<Span> lines_;
};

} // namespace platform
