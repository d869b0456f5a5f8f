// The catalogue of Jet's definitions kept inside the file, beside SQLite's own schema: what
// SQLite cannot hold (Jet type, Text size, AllowZeroLength, Required, DefaultValue text,
// OrdinalPosition, attributes) in MSysKvbFields, and the indexes under their per-table Jet
// names in MSysKvbIndexes. These tables never show in TableDefs. A column the catalogue does
// not know reads by its declared type, so files made elsewhere still open.
//
// Definitions are kept in memory and checked against the file's schema version and a
// generation number that every structure change moves, so a change made by another
// workstation is seen at the next operation.
#pragma once

#include "platform/db/tabledefs/schema.h"

#include <QHash>
#include <QStringList>
#include <optional>

namespace platform::db {

class Connection;

class Catalog {
public:
    explicit Catalog(Connection& connection);

    // Drops what is kept when the file's structure changed since; called at the start of
    // each operation that reads definitions.
    void Refresh();
    void Forget();
    // Moves whenever the definitions kept are dropped, so what was worked out from them (the
    // columns of a query) is known to be out of date.
    quint64 epoch() const { return epoch_; }

    // Null when no such table.
    TableSchemaPtr Find(const QString& table);
    // User tables, sorted by name, case ignored.
    QStringList TableNames();

    // Creates the catalogue tables when missing (a file made by another tool).
    void EnsureTables();
    // Writes every definition of the table (fields and indexes), replacing its rows.
    void Save(const TableSchema& table);
    void Remove(const QString& table);
    void Rename(const QString& from, const QString& to);
    void BumpGeneration();

private:
    struct Version {
        qint64 schema = -1;
        qint64 generation = -1;
        bool operator==(const Version&) const = default;
    };
    Version ReadVersion();
    TableSchemaPtr Load(const QString& table);
    bool HasCatalogue();

    Connection& connection_;
    Version version_;
    // The version read last still holds: read in this write transaction, the structure unchanged.
    bool versionHeld_ = false;
    quint64 heldTransaction_ = 0;
    quint64 heldStructure_ = 0;
    quint64 epoch_ = 0;
    bool catalogue_ = false;                // whether the file has the catalogue tables, as of version_.schema
    QHash<QString, TableSchemaPtr> tables_; // by upper-case name; null entries for known-missing tables
    std::optional<QStringList> names_;      // TableNames, listed once per structure change
};

// Whether a name is one of the catalogue's own tables or SQLite's.
bool IsHiddenTable(const QString& name);

} // namespace platform::db
