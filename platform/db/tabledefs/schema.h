// A table as Jet describes it: its fields with their Jet type, size and properties in
// OrdinalPosition order, and its indexes under their Jet names (each table has its own "NUM").
#pragma once

#include "platform/db/values/storage.h"

#include <QList>
#include <QString>
#include <QStringView>
#include <memory>

namespace platform::db {

// Jet names compare without regard to case.
bool SameName(QStringView a, QStringView b);

struct FieldDef {
    QString name;
    DaoType type = DaoType::Text;
    int size = 0;
    int attributes = 0;
    bool allowZeroLength = false;
    bool required = false;
    QString defaultValue;
    int ordinalPosition = -1; // -1 until the field is appended: it then goes last

    bool isCounter() const { return (attributes & dbAutoIncrField) != 0; }
};

struct IndexColumn {
    QString field;
    bool descending = false;
};

struct IndexDef {
    QString name;
    QString storageName; // the SQLite index; empty when the table's rowid serves as the index
    QList<IndexColumn> columns;
    bool primary = false;
    bool unique = false;
    bool ignoreNulls = false;
    bool required = false;
};

struct TableSchema {
    QString name;
    QList<FieldDef> fields; // in OrdinalPosition order, which is also the order SQLite keeps
    QList<IndexDef> indexes;
    int rowidField = -1; // the counter that SQLite keeps as the rowid, -1 when none

    int FieldIndex(QStringView field) const;
    const IndexDef* FindIndex(QStringView index) const;
    const IndexDef* PrimaryIndex() const;
    int CounterField() const;
    // Whether an index names this field.
    bool Indexed(QStringView field) const;
};

using TableSchemaPtr = std::shared_ptr<const TableSchema>;

} // namespace platform::db
