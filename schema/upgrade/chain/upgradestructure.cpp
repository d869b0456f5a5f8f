/*
 * Turns the schema data into structure changes on an open database. The Apply functions walk the
 * tables of AccountingYearSchema and pass each one, with the step or routine wanted, to
 * upgradestructureApplyToTable, which picks the matching changes and makes them in a fixed order.
 * The changes go through upgradestructureRun, where UpgradeErrors decides whether a failure is
 * logged or goes to the caller. WidenFields shares the field rebuild with the steps, while
 * MakeOwnIndexes and WidenOwnFields compare the data with what the database holds instead of
 * following a step.
 */
#include "schema/upgrade/chain/upgradestructure.h"

#include "schema/catalogue/newdatabase.h"
#include "schema/catalogue/schemacatalogue.h"
#include "schema/upgrade/log/upgradeerrors.h"
#include "platform/db/values/daoconstants.h"
#include "platform/db/values/daoerrors.h"
#include "platform/db/tabledefs/schema.h"
#include "platform/db/values/storage.h"
#include "platform/db/tabledefs/tabledef.h"
#include "platform/vb/variant/error.h"

#include <QStringList>
#include <algorithm>
#include <functional>

namespace kvb {

namespace {

using platform::db::Database;
using platform::db::TableDef;

bool upgradestructureBy(const std::optional<SchemaChange>& change, const SchemaChange& by)
{
    return change && *change == by;
}

bool upgradestructureAnyBy(const QList<SchemaChange>& changes, const SchemaChange& by)
{
    return std::any_of(changes.begin(), changes.end(), [&by](const SchemaChange& change) { return change == by; });
}

// The data holds a field's type and size as they are at the end; they are the step's only when
// its change is the last.
bool upgradestructureLastBy(const QList<SchemaChange>& changes, const SchemaChange& by)
{
    // Without this test max_element would return end(), which must not be dereferenced.
    if (changes.isEmpty())
        return false;
    const auto earlier = [](const SchemaChange& a, const SchemaChange& b) { return a.Version() < b.Version(); };
    // For a field changed by steps 40 and 120, step 120 matches and step 40 does not: the data
    // holds the size of step 120, so applying it at step 40 would be too early.
    const auto last = std::max_element(changes.begin(), changes.end(), earlier);
    return *last == by;
}

bool upgradestructureCreatedBy(const SchemaTable& table, const SchemaChange& by)
{
    // A change with step 0 stands for a routine. CreateVoreliStructure is the one routine that
    // creates tables here; for another routine this is false and the table is treated as an
    // existing one.
    if (by.step != 0)
        return table.origin == SchemaOrigin::Step && table.step == by.step;
    return table.origin == SchemaOrigin::Voreli && by.routine == QLatin1String("CreateVoreliStructure");
}

// The table as DAO's TableDefs(name) gives it: a missing one is error 3265.
TableDef upgradestructureExistingTable(const Database& db, const QString& name)
{
    return db.TableDefs().Item(name);
}

// The statement text serves only the Ignored mode, where RunIgnored receives it with the change;
// under Reported the change runs bare and its exception passes straight through.
void upgradestructureRun(UpgradeErrors errors, const QString& statement, const std::function<void()>& change)
{
    if (errors == UpgradeErrors::Reported)
        change();
    else
        RunIgnored(statement, change);
}

// Runs restore after a failure without letting its own failure hide the first one.
void upgradestructureRestore(const std::function<void()>& restore)
{
    try {
        restore();
    } catch (const platform::Error&) {
        // The first failure is the one the caller reports.
    }
}

// Rebuilds a field in place to target's type and size: the old field is kept under a spare
// name until its values are copied, then removed, and the new one takes its place. Any failure
// puts the table back as it was before going to the caller, so no value is lost.
void upgradestructureRebuild(Database db, const QString& tableName, const SchemaField& target)
{
    const TableDef table = upgradestructureExistingTable(db, tableName);
    platform::db::Field old = table.Fields()[target.name];
    // Size counts for Text fields alone: another type that already matches is left as it is,
    // whatever size the target gives.
    const bool text = target.type == int(platform::db::DaoType::Text);
    if (old.Type() == target.type && (!text || old.Size() == target.size)) {
        // Same type and size: only the zero-length setting may still differ.
        if (text && old.AllowZeroLength() != target.allowZeroLength)
            old.SetAllowZeroLength(target.allowZeroLength);
        return;
    }
    // Position and name are read before the rename because both are needed afterwards. The name is
    // the one the table holds, so its spelling survives even if the schema data writes it in
    // another case.
    const int position = old.OrdinalPosition();
    const QString name = old.Name();
    const QString spare = name + QStringLiteral("_OLD");
    // The rename stands outside the try: if it fails, the field still has its own name and there
    // is nothing to undo.
    old.SetName(spare);
    try {
        table.Fields().Append(table.CreateField(name, target.type, text ? target.size : 0));
        // Two levels of undo, one for each thing done so far. If the copy fails, the inner handler
        // deletes the new field first, which frees the name; only then can the outer handler give
        // it back to the spare field. If Append itself fails, only the rename is undone.
        try {
            // Set before the copy, so that empty strings among the old values are accepted by the
            // new field.
            if (target.allowZeroLength)
                table.Fields()[name].SetAllowZeroLength(true);
            // All rows or none: a value that no longer fits must not be lost with the spare field.
            db.Execute(QStringLiteral("UPDATE [") + table.Name() + QStringLiteral("] SET [") + name
                           + QStringLiteral("]=[") + spare + QStringLiteral("]"),
                       platform::db::dbFailOnError);
        } catch (const platform::Error&) {
            upgradestructureRestore([&] { table.Fields().Delete(name); });
            throw;
        }
    } catch (const platform::Error&) {
        upgradestructureRestore([&] { table.Fields()[spare].SetName(name); });
        throw;
    }
    // The spare field goes only after the UPDATE has succeeded, since until then it holds the only
    // copy of the values.
    table.Fields().Delete(spare);
    // The new field was appended, so it is given the old field's place again.
    table.Fields()[name].SetOrdinalPosition(position);
}

QString upgradestructureIndexSql(const QString& table, const SchemaIndex& index)
{
    QStringList fields;
    for (const QString& field : index.fields)
        fields.append(QLatin1Char('[') + field + QLatin1Char(']'));
    QStringList options;
    if (index.primary)
        options.append(QStringLiteral("PRIMARY"));
    if (index.ignoreNulls)
        options.append(QStringLiteral("IGNORE NULL"));
    return QStringLiteral("CREATE ") + (index.unique && !index.primary ? QStringLiteral("UNIQUE ") : QString())
        + QStringLiteral("INDEX [") + index.name + QStringLiteral("] ON [") + table + QStringLiteral("](")
        + fields.join(QLatin1Char(',')) + QLatin1Char(')')
        + (options.isEmpty() ? QString() : QStringLiteral(" WITH ") + options.join(QLatin1Char(' ')));
}

void upgradestructureMakeIndex(Database db, const SchemaTable& table, const SchemaIndex& index, UpgradeErrors errors)
{
    const QString sql = upgradestructureIndexSql(table.name, index);
    upgradestructureRun(errors, sql, [&] {
        const TableDef existing = upgradestructureExistingTable(db, table.name);
        // Only the Ignored mode looks first; under Reported an index of that name makes CREATE
        // INDEX fail, which is the failure the step must see. A missing table fails in both modes
        // at the lookup above.
        if (errors == UpgradeErrors::Ignored && TableHasIndex(existing, index.name))
            return;
        db.Execute(sql);
    });
}

void upgradestructureCreateTable(Database db, const SchemaTable& table, qint32 step, UpgradeErrors errors)
{
    // Find gives Nothing for a missing table where Item raises an error, so absence can be tested
    // here without an exception.
    const TableDef existing = db.TableDefs().Find(table.name);
    if (existing.isNothing()) {
        upgradestructureRun(errors, QStringLiteral("Création de la table ") + table.name,
                            [&] { EnsureSchemaTable(db, table, step); });
        return;
    }
    if (errors == UpgradeErrors::Reported)
        platform::db::RaiseJet(platform::db::jeterr::TableExists, table.name);
    // The step's own index statements still run on a table that was already there.
    for (const SchemaIndex& index : IndexesAt(table, step))
        upgradestructureMakeIndex(db, table, index, errors);
}

void upgradestructureAddField(Database db, const SchemaTable& table, const SchemaField& field, qint32 step,
                              UpgradeErrors errors)
{
    upgradestructureRun(errors, QStringLiteral("Ajout du champ ") + table.name + QLatin1Char('.') + field.name, [&] {
        // Looked up first so that a missing table ends in error 3265. EnsureSchemaTable also
        // creates tables, and would otherwise be asked for one holding this single field.
        const TableDef existing = upgradestructureExistingTable(db, table.name);
        if (existing.Fields().Contains(field.name)) {
            if (errors == UpgradeErrors::Reported)
                platform::db::RaiseJet(platform::db::jeterr::FieldExists, field.name, table.name);
            return;
        }
        // The table alone with that field: EnsureSchemaTable adds it as the data defines it.
        SchemaTable only;
        only.name = table.name;
        only.origin = SchemaOrigin::Base;
        only.database = table.database;
        only.fields.append(field);
        EnsureSchemaTable(db, only, step);
    });
}

// Removes a field or index of an existing table. The present test is consulted only under Ignored,
// where an object already gone is passed over without a log entry; under Reported remove runs
// regardless and fails on the missing object.
void upgradestructureRemove(Database db, UpgradeErrors errors, const QString& statement,
                            const std::function<bool(const TableDef&)>& present,
                            const std::function<void(const TableDef&)>& remove, const QString& tableName)
{
    upgradestructureRun(errors, statement, [&] {
        const TableDef existing = upgradestructureExistingTable(db, tableName);
        if (errors == UpgradeErrors::Ignored && !present(existing))
            return;
        remove(existing);
    });
}

// Makes the changes of one step or routine on one table. The order matters: added fields come
// before the indexes that may cover them, dropped indexes before the fields they cover are rebuilt
// or removed, and new indexes after the rebuilds. An index dropped and made again under the same
// name by one step also works, because the drop comes first.
void upgradestructureApplyToTable(Database db, const SchemaTable& table, const SchemaChange& by, UpgradeErrors errors)
{
    const qint32 step = by.Version();
    if (upgradestructureCreatedBy(table, by)) {
        upgradestructureCreateTable(db, table, step, errors);
        // The table has just been made as it stands at this step, so going on would add the same
        // fields and indexes a second time.
        return;
    }
    // A table that does not exist at this version has nothing to change, and looking it up would
    // only produce errors.
    if (!PresentAt(table, step))
        return;
    for (const SchemaField& field : table.fields) {
        if (upgradestructureBy(field.step, by) || upgradestructureAnyBy(field.readded, by))
            upgradestructureAddField(db, table, field, step, errors);
    }
    // An index the step removes goes before the field it covers is rebuilt.
    for (const SchemaIndex& index : table.indexes) {
        if (upgradestructureBy(index.dropped, by)) {
            upgradestructureRemove(
                db, errors, QStringLiteral("Suppression de l'index ") + table.name + QLatin1Char('.') + index.name,
                [&](const TableDef& t) { return TableHasIndex(t, index.name); },
                [&](const TableDef& t) { t.Indexes().Delete(index.name); }, table.name);
        }
    }
    for (const SchemaField& field : table.fields) {
        if (upgradestructureLastBy(field.changed, by)) {
            const QString statement =
                QStringLiteral("Modification du champ ") + table.name + QLatin1Char('.') + field.name;
            upgradestructureRun(errors, statement, [&] { upgradestructureRebuild(db, table.name, field); });
        }
    }
    for (const SchemaIndex& index : table.indexes) {
        // An index marked office is passed over here even when the step matches.
        if (!index.office && (upgradestructureBy(index.step, by) || upgradestructureAnyBy(index.readded, by)))
            upgradestructureMakeIndex(db, table, index, errors);
    }
    for (const SchemaField& field : table.fields) {
        // Fields go last, when the indexes the step drops are already gone: Jet refuses to delete
        // a field that an index still covers.
        if (upgradestructureBy(field.dropped, by)) {
            upgradestructureRemove(
                db, errors, QStringLiteral("Suppression du champ ") + table.name + QLatin1Char('.') + field.name,
                [&](const TableDef& t) { return t.Fields().Contains(field.name); },
                [&](const TableDef& t) { t.Fields().Delete(field.name); }, table.name);
        }
    }
}

} // namespace

void ApplySchemaStep(platform::db::Database db, qint32 step, UpgradeErrors errors, const QString& database)
{
    for (const SchemaTable& table : AccountingYearSchema()) {
        // The empty routine name in the change restricts the match to what a numbered step did.
        if (platform::db::SameName(table.database, database))
            upgradestructureApplyToTable(db, table, SchemaChange{step, {}}, errors);
    }
}

void ApplySchemaStepOn(platform::db::Database db, qint32 step, const QStringList& tables, UpgradeErrors errors)
{
    for (const SchemaTable& table : AccountingYearSchema()) {
        // A name in tables that the schema data does not know matches nothing and raises no error.
        if (table.database.isEmpty() && tables.contains(table.name, Qt::CaseInsensitive))
            upgradestructureApplyToTable(db, table, SchemaChange{step, {}}, errors);
    }
}

void ApplySchemaRoutine(platform::db::Database db, const QString& routine, UpgradeErrors errors)
{
    for (const SchemaTable& table : AccountingYearSchema()) {
        // Step 0 with a routine name selects the changes recorded under that routine.
        if (table.database.isEmpty())
            upgradestructureApplyToTable(db, table, SchemaChange{0, routine}, errors);
    }
}

void WidenFields(platform::db::Database db, const QString& table, const QString& widenings, UpgradeErrors errors)
{
    // For "LIB@50/NOM @ 30//X@0", LIB becomes Text 50 and NOM Text 30, since both parts are
    // trimmed; the empty item has no "@" and X has size 0, so both are skipped.
    for (const QString& item : widenings.split(QLatin1Char('/'))) {
        const qsizetype at = item.indexOf(QLatin1Char('@'));
        // Also drops an item that begins with "@", which names no field.
        if (at <= 0)
            continue;
        bool number = false;
        const int size = item.mid(at + 1).trimmed().toInt(&number);
        if (!number || size <= 0)
            continue;
        SchemaField target;
        target.name = item.left(at).trimmed();
        target.type = int(platform::db::DaoType::Text);
        // The rebuild sets exactly this size, also on a field that is wider; a caller that must
        // not narrow compares first, as WidenOwnFields does.
        target.size = size;
        target.allowZeroLength = true;
        upgradestructureRun(errors,
                            QStringLiteral("Elargissement du champ ") + table + QLatin1Char('.') + target.name
                                + QStringLiteral(" à ") + QString::number(size),
                            [&] { upgradestructureRebuild(db, table, target); });
    }
}

void MakeOwnIndexes(platform::db::Database db)
{
    for (const SchemaTable& table : AccountingYearSchema()) {
        for (const SchemaIndex& index : table.indexes) {
            // Testing for the table first keeps a missing one from being logged as a failure at
            // each opening. An index already there is then passed over by
            // upgradestructureMakeIndex.
            if (index.own && table.database.isEmpty() && !db.TableDefs().Find(table.name).isNothing())
                upgradestructureMakeIndex(db, table, index, UpgradeErrors::Ignored);
        }
    }
}

void WidenOwnFields(platform::db::Database db)
{
    for (const SchemaTable& table : AccountingYearSchema()) {
        if (!table.database.isEmpty())
            continue;
        for (const SchemaField& field : table.fields) {
            if (!field.own || field.dropped || field.type != int(platform::db::DaoType::Text))
                continue;
            const platform::db::TableDef found = db.TableDefs().Find(table.name);
            // The tests run from left to right, so Item is reached only for a field that exists.
            // With 50 in the data, a field of 30 is widened and one of 50 or 80 is left alone.
            if (found.isNothing() || !found.Fields().Contains(field.name) || found.Fields().Item(field.name).Size() >= field.size)
                continue;
            WidenFields(db, table.name, field.name + QLatin1Char('@') + QString::number(field.size), UpgradeErrors::Ignored);
        }
    }
}

bool TableHasIndex(const platform::db::TableDef& table, const QString& name)
{
    const platform::db::IndexCollection indexes = table.Indexes();
    for (int i = 0; i < indexes.Count(); ++i) {
        if (platform::db::SameName(indexes[i].Name(), name))
            return true;
    }
    return false;
}

} // namespace kvb
