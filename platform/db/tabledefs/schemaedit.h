// Changes of structure, whether they come from DAO objects (TableDefs.Append, Fields.Delete,
// Field.Name = …) or from DDL texts: each one checks Jet's rules, changes the SQLite table,
// writes the catalogue, and runs inside a savepoint so a failure leaves nothing half done.
// What SQLite's ALTER TABLE cannot do (reordering, a new default, a new type, dropping the
// counter that is the rowid) rebuilds the table: its rows, rowids and indexes are kept.
#pragma once

#include "platform/db/tabledefs/schema.h"

namespace platform::db {

class Catalog;
class Connection;

class SchemaEditor {
public:
    SchemaEditor(Connection& connection, Catalog& catalog);

    void CreateTable(const TableSchema& table);
    void DropTable(const QString& table);
    void RenameTable(const QString& from, const QString& to);
    void AddField(const QString& table, FieldDef field);
    void DropField(const QString& table, const QString& field);
    void RenameField(const QString& table, const QString& from, const QString& to);
    // Type, size, properties and OrdinalPosition of an existing field (not its name).
    void ChangeField(const QString& table, const QString& field, const FieldDef& changed);
    void CreateIndex(const QString& table, IndexDef index);
    void DropIndex(const QString& table, const QString& index);

    // Makes again the SQLite indexes the catalogue lists but the file lacks (repair).
    void RestoreIndexes(const QString& table);

    // The table's definition, or 3376 when there is no such table.
    TableSchema Existing(const QString& table);

private:
    void Rebuild(const TableSchema& current, const TableSchema& target);
    void CreateStorageIndex(const TableSchema& table, const IndexDef& index);
    QString UniqueStorageName(const QString& table, const QString& index);
    void Finish(const TableSchema& table);

    Connection& connection_;
    Catalog& catalog_;
};

// Jet's rules for a table, field or index name (3125 otherwise).
void CheckObjectName(const QString& name);

} // namespace platform::db
