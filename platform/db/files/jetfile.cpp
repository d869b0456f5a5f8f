/*
 * Reads named tables of a Jet file into lists of strings through mdbtools. ReadJetTables opens the
 * file and its catalogue, sets how dates and booleans are written, then has jetfileReadTable fetch
 * each table. The first table that cannot be read ends the whole call with false and a message.
 */
#include "platform/db/files/jetfile.h"

#include <mdbtools.h>

#include <QFileInfo>

#include <memory>
#include <vector>

namespace platform::db {

namespace {

// With these deleters each early return still frees what mdbtools allocated; a table definition
// lives inside jetfileReadTable and so goes before its handle.
struct JetfileClose {
    void operator()(MdbHandle* mdb) const { mdb_close(mdb); }
};
struct JetfileFreeTable {
    void operator()(MdbTableDef* table) const { mdb_free_tabledef(table); }
};
using JetfileHandle = std::unique_ptr<MdbHandle, JetfileClose>;
using JetfileTableDef = std::unique_ptr<MdbTableDef, JetfileFreeTable>;

bool jetfileReadTable(MdbHandle* mdb, const QString& name, JetTable& table)
{
    QByteArray utf8 = name.toUtf8();
    JetfileTableDef def(mdb_read_table_by_name(mdb, utf8.data(), MDB_TABLE));
    if (!def || !mdb_read_columns(def.get()))
        return false;
    const unsigned columns = def->num_cols;
    // Each fetch writes into these buffers at the addresses bound below, so neither vector may be
    // resized once binding has begun.
    std::vector<std::vector<char>> values(columns, std::vector<char>(MDB_BIND_SIZE + 1));
    std::vector<int> lengths(columns, 0);
    for (unsigned i = 0; i < columns; ++i) {
        const auto* column = static_cast<const MdbColumn*>(g_ptr_array_index(def->columns, i));
        table.columns << QString::fromUtf8(column->name);
        // mdbtools numbers bound columns from 1, the array from 0.
        mdb_bind_column(def.get(), int(i) + 1, values[i].data(), &lengths[i]);
    }
    mdb_rewind_table(def.get());
    while (mdb_fetch_row(def.get())) {
        QStringList row;
        for (unsigned i = 0; i < columns; ++i) {
            // Keeps the length inside the buffer: -1 becomes 0, and anything above MDB_BIND_SIZE
            // is cut to it.
            const int length = std::min(std::max(lengths[i], 0), int(MDB_BIND_SIZE));
            row << QString::fromUtf8(values[i].data(), length);
        }
        table.rows << row;
    }
    return true;
}

} // namespace

bool ReadJetTables(const QString& path, const QStringList& names, QMap<QString, JetTable>& tables, QString& error)
{
    tables.clear();
    const QString file = QFileInfo(path).fileName();
    JetfileHandle mdb(QFileInfo(path).isFile() ? mdb_open(QFile::encodeName(path).constData(), MDB_NOFLAGS) : nullptr);
    if (!mdb || !mdb_read_catalog(mdb.get(), MDB_TABLE)) {
        error = QStringLiteral("Le fichier %1 n'est pas une base de données lisible.").arg(file);
        return false;
    }
    // Both formats are set before any row is fetched, as the values arrive already turned into
    // text.
    mdb_set_date_fmt(mdb.get(), "%d/%m/%Y %H:%M:%S");
    mdb_set_boolean_fmt_numbers(mdb.get());
    // Gathered aside, so that a failure midway leaves the caller's map empty and not half filled.
    QMap<QString, JetTable> read;
    for (const QString& name : names) {
        JetTable table;
        if (!jetfileReadTable(mdb.get(), name, table)) {
            error = QStringLiteral("La table %1 du fichier %2 est absente ou illisible.").arg(name, file);
            return false;
        }
        read.insert(name, table);
    }
    tables = read;
    return true;
}

} // namespace platform::db
