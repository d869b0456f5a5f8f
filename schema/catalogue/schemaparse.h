// The reader of the schema data files (schema/data/*.schema, UTF-8). One item a line, tokens
// separated by blanks; a line beginning with '#' is a comment, blank lines are ignored:
//
//   table <NAME> (step <N> | base | tariff | voreli) [copyof <TABLE> [rows]] [database <FILE>]
//   field <NAME> <TYPE> [zero] [base] [step <X>] [readded <X>[,<X>...]] [changed <X>[,<X>...]]
//         [dropped <X>] [renamed <X>]
//   index <NAME> [on <F1>[,<F2>...]] [primary] [unique] [ignorenulls] [step <X>]
//         [readded <X>[,<X>...]] [dropped <X>] [office | own]
//
// TYPE: Boolean Byte Integer Long Counter Currency Single Double Date Memo LongBinary Text(<n>)
// or Text (DAO's default size, 50). X: a step number, or the routine that made the change
// outside the numbered steps (CreateVoreliStructure, WidenNcpt8, WidenPiece8).
// Field and index lines belong to the last table line above them; a table line naming a table
// already read continues it (its origin must not differ). A field line naming a field the table
// already has (a base field that steps change) continues it: type and size become those of the
// later line, zero length is kept when either line allows it, the changes add up. An index line
// naming an index of the table with the same fields, not dropped, continues it (its step counts
// as made again); an index line with no "on" continues the last index of that name (a base
// index that a step drops). Otherwise it is another index under the same name, so a name may
// be dropped and made again, or made once only for one office. "readded" on an index: made
// again by those steps. "own": an index of the program's own searches, made by no step.
#pragma once

#include "schema/catalogue/schemacatalogue.h"

#include <QString>
#include <optional>
#include <vector>

namespace kvb {

// Reads one file's text into tables, continuing the tables already there. Answers "" or the
// first error as "<fileName>:<line>: <what>"; tables are then left as far as the file was read.
QString ParseSchemaText(const QString& text, const QString& fileName, std::vector<SchemaTable>& tables);

// The first version at which a routine's changes are there (the first step that runs it); no
// value for a name the schema does not know.
std::optional<int> SchemaRoutineVersion(QStringView routine);

} // namespace kvb
