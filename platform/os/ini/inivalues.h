// Every value of an INI document indexed in one pass, for readers of many keys (exchange files of
// thousands of sections): the names are found whatever their case, as IniDocument::value() finds
// them (the first section of a name, the first of duplicate keys), and the values are kept as
// views into the document's text, made into strings only when asked.
#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

namespace platform {

class IniDocument;

class IniValues {
public:
    // One section of the document; a missing one answers "" for every key.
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
        friend bool operator==(const Name& a, const Name& b)
        {
            // Names are mostly asked as they are spelt: the plain comparison first.
            return a.section == b.section && (a.text == b.text || a.text.compare(b.text, Qt::CaseInsensitive) == 0);
        }
    };
    friend size_t qHash(const Name& name, size_t seed);

    explicit IniValues(const IniDocument& document);

    QString text_; // keeps the views alive
    QList<QStringView> sectionNames_;
    QHash<Name, qsizetype> sectionIndex_;
    QHash<Name, QStringView> values_;
};

} // namespace platform
