// The structure changes of upgrade steps stated as data. The schema data records, for every
// table, field and index, the step that brought, changed or removed it; ApplySchemaStep makes
// exactly those changes of one step, so a step that only changes the structure needs no code of
// its own. WidenFields is the field-widening procedure of the steps that say the sizes themselves.
#pragma once

#include "platform/db/files/database.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace kvb {

// How a passage treats its failures: Ignored logs each one and goes on with the next change
// (what already exists is left as it is); Reported lets the first one go to the step, which
// then ends unrecorded (a table, field or index that already exists is such a failure).
enum class UpgradeErrors { Ignored, Reported };

// Brings db what step `step` brought to the tables of one database (database "" the
// accounting-year database, else the base name the schema data gives, such as "Indice"), in
// this order: the tables it created, with their fields and indexes as they stood then; the
// fields it added or added again; the indexes it removed; the fields whose type or size it set
// last, rebuilt in place with their values; the indexes it made or made again; the fields it
// removed.
// Left to the step's own code: renames, rows, changes the step made before a later one
// (their sizes are not in the data) and tables copied with their rows.
void ApplySchemaStep(platform::db::Database db, qint32 step, UpgradeErrors errors = UpgradeErrors::Ignored,
                     const QString& database = QString());

// ApplySchemaStep on the tables named alone (case ignored), for a step whose passages on different
// tables of the accounting-year database treat their failures differently.
void ApplySchemaStepOn(platform::db::Database db, qint32 step, const QStringList& tables, UpgradeErrors errors);

// What a routine the steps run (CreateVoreliStructure, WidenPiece8) brought to the tables of the
// accounting-year database, in the same order as ApplySchemaStep.
void ApplySchemaRoutine(platform::db::Database db, const QString& routine, UpgradeErrors errors = UpgradeErrors::Ignored);

// The field-widening procedure, on table of db, with errors ignored (or, Reported, ending on the first): widenings is made of items
// "FIELD@size" separated by "/"; each named field becomes a Text of that size, zero length
// allowed, keeping its values and its place among the fields. Empty items and items without a
// size above 0 are skipped; a field already of that size is left alone. A field whose rebuild
// fails is put back as it was, values included, and logged (or its failure goes to the caller).
void WidenFields(platform::db::Database db, const QString& table, const QString& widenings,
                 UpgradeErrors errors = UpgradeErrors::Ignored);

// The program's own indexes (schema data "own") that the accounting-year database db lacks, made
// with errors logged: run at each opening, a table the database does not hold is left alone.
void MakeOwnIndexes(platform::db::Database db);

// The texts the schema data marks "own" that the accounting-year database db holds narrower,
// widened with errors logged: run at each opening, beside MakeOwnIndexes.
void WidenOwnFields(platform::db::Database db);

// Whether table has an index of that name (case ignored).
bool TableHasIndex(const platform::db::TableDef& table, const QString& name);

} // namespace kvb
