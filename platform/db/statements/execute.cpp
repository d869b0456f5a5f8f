// Database.Execute: action SQL through the translator, with Jet's checks of the values written;
// DDL through the schema editor; and SELECT … INTO, which makes its table from the result's
// fields (the catalogue's types for fields of tables, the values' types for computed ones) and
// fills it.
#include "platform/db/files/database.h"

#include "platform/db/values/daoerrors.h"
#include "platform/db/files/databasestate.h"
#include "platform/db/statements/ddl.h"
#include "platform/db/jet/jetsql.h"
#include "platform/db/recordset/resultcolumns.h"
#include "platform/db/recordset/rowstore.h"
#include "platform/db/statements/statement.h"
#include "platform/db/statements/writtenvalues.h"
#include "platform/db/tabledefs/catalog.h"

#include <sqlite3.h>

namespace platform::db {

namespace {

// Jet's Execute without dbFailOnError leaves out the rows a duplicate key refuses.
QByteArray executeSkippingDuplicates(const QByteArray& sql, SqlKind kind)
{
    const QByteArray trimmed = sql.trimmed();
    const char* verb = kind == SqlKind::Insert ? "INSERT" : kind == SqlKind::Update ? "UPDATE" : nullptr;
    if (!verb || trimmed.size() < 7 || qstrnicmp(trimmed.constData(), verb, 6) != 0 || trimmed[6] != ' ')
        return sql;
    return trimmed.left(6) + " OR IGNORE" + trimmed.mid(6);
}

qint64 executeSelectInto(DatabaseState& database, const SqlTranslation& translation, const QList<Variant>& parameters)
{
    Catalog& catalog = database.FreshCatalog();
    Connection& connection = *database.connection;
    if (connection.readOnly())
        RaiseJet(jeterr::ReadOnly);
    if (catalog.Find(translation.intoTable))
        RaiseJet(jeterr::TableExists, translation.intoTable);
    RowStore rows;
    std::vector<ResultColumn> columns;
    {
        StatementScope select(connection, translation.sql.toUtf8());
        BindParameters(select.get(), parameters);
        columns = DescribeResult(select.get(), 0, catalog);
        rows.Reset(int(columns.size()));
        while (select.Step())
            rows.Append(select.get(), 0);
    }
    TableSchema table;
    table.name = translation.intoTable;
    QByteArray names;
    QByteArray values;
    for (int i = 0; i < int(columns.size()); ++i) {
        TypeFromValues(columns[size_t(i)], rows, i);
        FieldDef field = columns[size_t(i)].def;
        field.name.replace(QLatin1Char('.'), QLatin1Char('_'));
        field.attributes &= ~dbAutoIncrField; // a counter is copied as a Long, as Jet makes it
        field.required = false;
        field.defaultValue.clear();
        field.ordinalPosition = i;
        if (!columns[size_t(i)].typed)
            field.allowZeroLength = true;
        table.fields.append(field);
        names += (i ? ", " : "") + QuoteName(field.name);
        values += i ? ", ?" : "?";
    }
    Savepoint savepoint(connection, "kvb_into");
    database.editor->CreateTable(table);
    StatementScope insert(connection,
                          "INSERT INTO " + QuoteName(table.name) + " (" + names + ") VALUES (" + values + ")");
    for (qsizetype row = 0; row < rows.rows(); ++row) {
        for (int c = 0; c < rows.width(); ++c)
            BindRaw(insert.get(), c + 1, rows.Value(row, c));
        insert.Run();
        sqlite3_reset(insert.get());
    }
    savepoint.Commit();
    return rows.rows();
}

// Jet's checks of the values an INSERT or UPDATE writes, when its table has any rule.
std::optional<WrittenValueChecks> executeChecks(Catalog& catalog, const SqlTranslation& translation)
{
    const TableSchemaPtr table = catalog.Find(translation.singleTable);
    if (!table)
        return std::nullopt;
    WrittenValueChecks checks(*table, translation.setFields);
    if (checks.empty())
        return std::nullopt;
    return checks;
}

constexpr qsizetype kKeptExecuteShapes = 256;

} // namespace

struct ExecuteShape {
    quint64 catalogEpoch = 0;
    QByteArray text; // as run: the RETURNING clause of the checks added when there are any
    std::optional<WrittenValueChecks> checks;
};

namespace {

// The statement of an action text as Execute runs it, worked out once for the definitions read.
std::shared_ptr<const ExecuteShape> executeShape(DatabaseState& database, const QString& sql, const SqlTranslation& translation,
                                                 int options)
{
    const auto statementText = [&] {
        const QByteArray text = translation.sql.toUtf8();
        return (options & dbFailOnError) ? text : executeSkippingDuplicates(text, translation.kind);
    };
    // Only an INSERT or UPDATE has checks, worked out from the definitions: it alone is kept.
    if (translation.kind != SqlKind::Insert && translation.kind != SqlKind::Update)
        return std::make_shared<const ExecuteShape>(ExecuteShape{.text = statementText()});
    Catalog& catalog = database.FreshCatalog();
    const std::pair<QString, int> key(sql, options & dbFailOnError);
    if (std::shared_ptr<const ExecuteShape> kept = database.executeShapes.value(key); kept && kept->catalogEpoch == catalog.epoch())
        return kept;
    auto made = std::make_shared<ExecuteShape>();
    made->catalogEpoch = catalog.epoch();
    made->text = statementText();
    made->checks = executeChecks(catalog, translation);
    if (made->checks)
        made->text += made->checks->Returning();
    if (database.executeShapes.size() >= kKeptExecuteShapes && !database.executeShapes.contains(key))
        database.executeShapes.clear();
    database.executeShapes.insert(key, made);
    return made;
}

// dbSQLPassThrough: one statement in the engine's own SQL, run as written, its values bound.
qint64 executePassThrough(Connection& connection, const QString& sql, const QList<Variant>& parameters)
{
    if (connection.readOnly())
        RaiseJet(jeterr::ReadOnly);
    StatementScope statement(connection, sql.toUtf8());
    BindParameters(statement.get(), parameters);
    const qint64 changed = statement.Run();
    connection.NoteRowsetChange();
    return changed;
}

} // namespace

void Database::Execute(const QString& sql, const QList<Variant>& parameters, int options)
{
    DatabaseState& database = state();
    Connection& connection = *database.connection;
    database.recordsAffected = 0;
    if (options & dbSQLPassThrough) {
        database.recordsAffected = executePassThrough(connection, sql, parameters);
        return;
    }
    const SqlTranslation translation = TranslateJetSql(sql);
    switch (translation.kind) {
    case SqlKind::Select:
        RaiseJet(jeterr::CannotExecuteSelect);
    case SqlKind::Ddl:
        database.FreshCatalog();
        ApplyJetDdl(*database.editor, sql);
        return;
    case SqlKind::SelectInto:
        database.recordsAffected = executeSelectInto(database, translation, parameters);
        return;
    default:
        break;
    }
    if (connection.readOnly())
        RaiseJet(jeterr::ReadOnly);
    const std::shared_ptr<const ExecuteShape> shape = executeShape(database, sql, translation, options);
    if (!shape->checks) {
        StatementScope statement(connection, shape->text);
        BindParameters(statement.get(), parameters);
        database.recordsAffected = statement.Run();
    } else {
        // A row that breaks a rule undoes the whole statement, as Jet's refusal does.
        Savepoint savepoint(connection, "kvb_execute");
        StatementScope statement(connection, shape->text);
        BindParameters(statement.get(), parameters);
        qint64 written = 0;
        for (; statement.Step(); ++written)
            shape->checks->Check(statement.get());
        savepoint.Commit();
        database.recordsAffected = written;
    }
    connection.NoteRowsetChange();
}

} // namespace platform::db
