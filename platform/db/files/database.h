// DAO's Database over an SQLite file: open shared, exclusive or read-only, action SQL with
// RecordsAffected, recordsets, the TableDefs collection and DDL. A handle as VB holds object
// references: copies share one open database; a default-constructed one is Nothing.
//
// Execute without dbFailOnError skips, as Jet does, the rows an INSERT or UPDATE cannot write
// because of a duplicate key; with dbFailOnError the statement fails as a whole.
#pragma once

#include "platform/db/values/daoconstants.h"
#include "platform/db/files/integrity.h"
#include "platform/db/recordset/recordset.h"
#include "platform/vb/variant/variant.h"

#include <QList>
#include <QString>
#include <concepts>
#include <memory>

namespace platform::db {

struct DatabaseState;
class TableDef;
class TableDefCollection;

class Database {
public:
    Database() = default;

    // DBEngine.CreateDatabase: a new file (3204 when it exists), open shared.
    static Database Create(const QString& path);
    // DBEngine.OpenDatabase. 3024/3044 missing file or folder, 3343 not a database, 3045 an
    // exclusive open while others have the file open, 3356 any open while one has it exclusive.
    static Database Open(const QString& path, bool exclusive = false, bool readOnly = false);

    bool isNothing() const { return !d_; }
    bool IsOpen() const;
    // The path it was opened with.
    QString Name() const;
    bool Exclusive() const;
    bool ReadOnly() const;
    void Close();

    // Action SQL (INSERT, UPDATE, DELETE, SELECT … INTO, DDL) in Jet's dialect; a SELECT raises
    // 3065. "?" in the text are bound from parameters in order. The forms taking DAO's options
    // alone are templates on int, so a braced list such as {12} always means parameters.
    void Execute(const QString& sql) { Execute(sql, QList<Variant>(), 0); }
    template <std::same_as<int> Options>
    void Execute(const QString& sql, Options options)
    {
        Execute(sql, QList<Variant>(), options);
    }
    void Execute(const QString& sql, const QList<Variant>& parameters, int options = 0);
    qint64 RecordsAffected() const;

    // A table name or a SELECT text. Type 0 is DAO's default: table-type for a table name,
    // dynaset for SQL.
    Recordset OpenRecordset(const QString& source, int type = 0);
    template <std::same_as<int> Options>
    Recordset OpenRecordset(const QString& source, int type, Options options)
    {
        return OpenRecordset(source, type, QList<Variant>(), options);
    }
    Recordset OpenRecordset(const QString& sql, int type, const QList<Variant>& parameters, int options = 0);

    TableDefCollection TableDefs() const;
    TableDef CreateTableDef(const QString& name = {}) const;

    // How long a writer waits for another workstation before reporting the lock.
    void SetBusyTimeout(int milliseconds);
    // PRAGMA integrity_check and the catalogue's agreement with the tables.
    IntegrityReport CheckIntegrity();

    bool operator==(const Database& other) const { return d_ == other.d_; }

private:
    friend class TableDef;
    friend class NativeStatement;
    friend class KeyedNumbersFunction;
    friend IntegrityReport RepairDatabase(const QString& path);
    explicit Database(std::shared_ptr<DatabaseState> state) : d_(std::move(state)) {}
    DatabaseState& state() const;

    std::shared_ptr<DatabaseState> d_;
};

// How long a writer waits for another workstation before reporting the lock (3218, or 3260
// from Edit and AddNew), for the databases opened from now on; 5 seconds unless set.
void SetDefaultBusyTimeout(int milliseconds); // tests alone: the tests of several posts wait less
int DefaultBusyTimeout();

} // namespace platform::db
