// Every value of an INI document indexed in one pass, for readers of many keys (exchange files of
// thousands of sections): the names are found whatever their case, as IniDocument::value() finds
// them (the first section of a name, the first of duplicate keys), and the values are kept as
// views into the document's text, made into strings only when asked.
#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <vector>

namespace platform {

class IniDocument;

class IniValues {
public:
    // One section of the document, valid while its IniValues lives; a missing one answers "" for
    // every key.
    class Section {
    public:
        bool exists() const { return index_ >= 0; }
        // The value of the key; "" when the key or the section is missing.
        QString value(QStringView key) const;

    private:
        friend class IniValues;
        Section(const IniValues* values, qsizetype index) : values_(values), index_(index) {}
        const IniValues* values_;
        qsizetype index_;
    };

    IniValues() = default;

    Section section(QStringView name) const;
    QString value(QStringView section, QStringView key) const { return this->section(section).value(key); }
    // The sections' names as first spelt, in the order of the file.
    QStringList sections() const;

private:
    friend class IniDocument;
    // A name within its section (-1 for the names of sections), compared whatever its case.
    struct Name {
        qsizetype section;
        QStringView text;
    };
    friend bool operator==(const Name& a, const Name& b);
    friend size_t qHash(const Name& name, size_t seed);

    struct Entry {
        QStringView key;
        QStringView value;
    };
    // A section's keys are entries [first, end), in the order of the file.
    struct Range {
        qsizetype first;
        qsizetype end;
    };

    explicit IniValues(const IniDocument& document);

    // The entry of the key in the section, or -1.
    qsizetype find(qsizetype section, QStringView key) const;
    void add(qsizetype section, QStringView key, QStringView value);

    QString text_; // keeps the views alive
    QList<QStringView> sectionNames_;
    QHash<Name, qsizetype> sectionIndex_;
    std::vector<Range> ranges_;
    std::vector<Entry> entries_;
    // The keys of the sections too long to be searched in order, by name.
    QHash<Name, qsizetype> longSectionKeys_;
};

} // namespace platform
