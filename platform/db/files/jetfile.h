// Tables of a Jet (Access) file written by another program, read whole and read-only: the only
// way such a file reaches the program, since its own databases are not Jet files.
#pragma once

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

namespace platform::db {

// One table as text: column names, then each row's values in the same order ("" for Null).
// Dates read as DD/MM/YYYY hh:mm:ss, numbers with a point, yes/no as 1 and 0.
struct JetTable {
    QStringList columns;
    QList<QStringList> rows;
};

// Reads the named tables of the file. False with a French message, and nothing in tables, when the
// file cannot be opened as a Jet database or lacks one of them.
bool ReadJetTables(const QString& path, const QStringList& names, QMap<QString, JetTable>& tables, QString& error);

} // namespace platform::db
