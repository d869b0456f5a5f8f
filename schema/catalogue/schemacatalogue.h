// The structure of the accounting-year database at version 378, held once as data (the files
// of schema/data, embedded in the program): every table, its fields in order with their type,
// size and zero-length setting, its indexes, and when each came, changed or went. The creator
// of new databases, the upgrade steps that create tables and the checks all read it here.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <optional>
#include <vector>

namespace kvb {

// When a change was made: by a numbered upgrade step, or by a routine that steps run
// (CreateVoreliStructure, WidenNcpt8, WidenPiece8).
struct SchemaChange {
    int step = 0; // 0 when a routine made it
    QString routine;

    // The version from which the change is there: the step, or the first step that runs the routine.
    int Version() const;
    QString Text() const;
    bool operator==(const SchemaChange&) const = default;
};

struct SchemaField {
    QString name;
    int type = 0;       // DAO type number (platform::db::DaoType); a counter is a Long
    int size = 0;       // DAO's Size: the length of a Text, the bytes of a fixed type, 0 for Memo
    int attributes = 0; // 17 (fixed size and auto-increment) for a counter, else 0
    bool allowZeroLength = false;
    bool base = false;  // present before any upgrade step
    std::optional<SchemaChange> step; // added by; absent when it came with its table
    QList<SchemaChange> readded;
    QList<SchemaChange> changed;      // type or size changed; type and size above are at 378
    std::optional<SchemaChange> dropped;
    std::optional<SchemaChange> renamed; // the field lost this name then
    // The program's own width, beyond the upgrade steps: a database whose text is narrower is
    // widened at each opening.
    bool own = false;

    bool IsCounter() const { return attributes == 17; }
};

struct SchemaIndex {
    QString name;
    QStringList fields;
    bool primary = false; // a primary index is also unique
    bool unique = false;
    bool ignoreNulls = false;
    std::optional<SchemaChange> step; // made by; absent when it came with its table
    QList<SchemaChange> readded;      // made again by
    std::optional<SchemaChange> dropped;
    bool office = false; // made only in a repair for one named office: never in a new database
    // The program's own, for its searches and no upgrade step's: there from the program's version,
    // made in a new database and at each opening of an older one (MakeOwnIndexes).
    bool own = false;
};

enum class SchemaOrigin {
    Step,   // created by upgrade step `step`
    Base,   // present before any step
    Tariff, // comes with the tariff-file update
    Voreli, // made by CreateVoreliStructure
};

struct SchemaTable {
    QString name;
    SchemaOrigin origin = SchemaOrigin::Step;
    int step = 0;      // for SchemaOrigin::Step
    QString copyOf;    // made as a copy of this table's structure as it stood then
    bool copyRows = false;
    QString database;  // the file's base name ("Indice") when the table lives in another database
    QList<SchemaField> fields; // its own; a copy's fields follow those of its source
    QList<SchemaIndex> indexes;

    // The version from which the table is there (0 for a base table).
    int Version() const;
    const SchemaField* FindField(QStringView field) const; // tests alone: the tests look a catalogue field up
};

// Every table, in the data's order, parsed once from the embedded files. A malformed line is a
// programming error: the program stops, naming the file and line.
const std::vector<SchemaTable>& AccountingYearSchema();
// The table of that name (case ignored), nullptr when the data has none.
const SchemaTable* FindSchemaTable(QStringView name);

bool PresentAt(const SchemaTable& table, int version);
bool PresentAt(const SchemaField& field, int version);
bool PresentAt(const SchemaIndex& index, int version);

// The table as it stood at that version: its fields and indexes there, a copy's taken from its
// source as the source stood when the copy was made. Empty lists when the table was not there.
QList<SchemaField> FieldsAt(const SchemaTable& table, int version);
QList<SchemaIndex> IndexesAt(const SchemaTable& table, int version);

} // namespace kvb
