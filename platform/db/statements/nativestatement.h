// A statement in the engine's own SQL (DAO's dbSQLPassThrough) that a caller runs many times, or
// whose many rows it reads: prepared once, its values bound and read as plain numbers and texts.
// For set-based work over a whole year, where a Variant and a statement look-up per value would
// cost more than the engine's own work. As with Execute's pass-through, nothing is translated and
// no Jet check is made of the values written: the caller answers for them.
//
// A statement keeps its database's file open while it lives, even past the handle's Close, so that
// it is always given back to a live connection. The statement is reset when it reaches
// its end and given back to the connection, reset, when it goes, so it keeps no read lock beyond
// its use; the next statement of the same text takes it without parsing it again.
#pragma once

#include "platform/db/files/database.h"
#include "platform/db/values/storage.h"

#include <QByteArrayView>
#include <QString>
#include <memory>

struct sqlite3_stmt;

namespace platform::db {

class Connection;
struct DatabaseFile;

class NativeStatement {
public:
    NativeStatement(const Database& database, const char* sql);
    ~NativeStatement();
    NativeStatement(const NativeStatement&) = delete;
    NativeStatement& operator=(const NativeStatement&) = delete;

    // Parameters are numbered from 1 as in the text (?1, ?2…); bindings stay until bound again.
    void BindNumber(int index, double value);
    void BindInteger(int index, qint64 value);
    void BindNull(int index);
    // A Variant as the layer binds it (dates as their storage text); it must outlive the step.
    void BindValue(int index, const Variant& value);
    // A text already in UTF-8, the engine's own form, so that writing it converts nothing; it
    // must outlive the step.
    void BindUtf8(int index, QByteArrayView text);

    // True on a row; false at the end, the statement then reset for the next run. A failure
    // raises the Jet error.
    bool Step();
    // Runs to the end; the number of rows changed.
    qint64 Run();

    // The columns of the row the last Step reached, numbered from 0.
    int ColumnCount() const;
    // The column's name as the engine gives it (a table's own spelling for SELECT *).
    const char* ColumnName(int column) const;
    bool IsNull(int column) const;
    // Whether the column holds an integer (not a real, a text or Null).
    bool IsInteger(int column) const;
    bool IsText(int column) const;
    double Number(int column) const;
    qint64 Integer(int column) const;
    QString Text(int column) const;
    // The column's text as the engine holds it (UTF-8, numbers written out), without a copy: valid
    // until the next Step. For reading a whole table's texts where a QString per value would cost.
    QByteArrayView Utf8(int column) const;
    // The column as a field of that type reads it in a recordset (a date from its storage text).
    Variant Value(int column, DaoType type) const;

private:
    std::shared_ptr<DatabaseFile> file_;
    Connection& connection_;
    sqlite3_stmt* statement_ = nullptr;
    bool writes_ = false;
};

} // namespace platform::db
