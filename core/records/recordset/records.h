// Reading and writing the fields of a recordset under the program's rules, and the small
// wrappers every feature goes through: edit with a wait on a record another workstation holds,
// add, save with the entry-table hooks, find, delete, requery, action SQL, table existence and
// quoting for Jet SQL literals. Recordsets and databases are handles: a copy is the same object.
#pragma once

#include "platform/db/files/database.h"
#include "platform/db/recordset/recordset.h"
#include "platform/vb/variant/variant.h"

#include <QString>

namespace kvb {

// The field's value for display and tests: Empty for "" and Null, a Date/Time holding 0 gives
// "", Booleans and Memos as stored, any other type as trimmed text (numbers with the
// workstation's decimal comma). A missing field, no current record or a failed read give "".
// Never raises.
platform::Variant GetField(const platform::db::Recordset& rs, const QString& field);

// Writes the field coerced to its type: Text cut to its size, Double/Integer/Long parsed with
// ParseMt from their displayed form, Date/Time Null unless a valid date, others unchanged.
// Writing NOMVAR through a recordset on "… FROM VARTAXE …" also fills TRI, the sort key that
// puts T2 before T10. Errors of the write go to the caller.
void SetField(platform::db::Recordset rs, const QString& field, const platform::Variant& value);

// Edit, retried without pause for up to 10 seconds while the record is held elsewhere; False
// (and not in edit mode) when it still fails.
bool EditRec(platform::db::Recordset rs);

// AddNew, retried until it succeeds; always True.
bool AddNewRec(platform::db::Recordset rs);

// Update of the record in edit or add mode. On ECR: a row that is not a centralisation row and
// has no author gets the current user as REFSAISIE; with withHooks, the analytic extraction is
// marked out of date for automatic labels and "E" pieces, and the entry's IFU levy row is kept
// in step after the save. Errors go to the caller. Answers Empty.
platform::Variant UpdateRec(platform::db::Recordset rs, bool withHooks);

// The hook of an ECR row saved with the entry-table hooks, for the writers that save entry lines
// without a recordset: a line whose label carries an automatic label code or whose piece begins
// with "E" marks the analytic extraction out of date (only the first such line has anything to
// do). True when the line is such a line.
bool MarkAnalyticExtractionFor(QString label, const QString& piece);

// The recordset's Delete and Requery; the database's Execute without options. Errors
// go to the caller.
void DeleteRec(platform::db::Recordset rs);
void RequeryRs(platform::db::Recordset rs);
void ExecSql(platform::db::Database db, const QString& sql);

// The main accounting database has a table of that name, case ignored.
bool TableExists(const QString& table);

// The text ready to stand between single quotes in Jet SQL: quotes and brackets doubled.
QString QuoteSql(const QString& text);

} // namespace kvb
