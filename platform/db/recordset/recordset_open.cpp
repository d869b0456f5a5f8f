// Opening a recordset: its columns, the query that lists its rows, and the first rows.
#include "platform/db/recordset/recordsetstate.h"

#include "platform/db/values/daoerrors.h"
#include "platform/db/jet/jetsql.h"
#include "platform/db/tabledefs/fieldtypes.h"
#include "platform/db/recordset/resultcolumns.h"
#include "platform/db/statements/sqltext.h"
#include "platform/db/statements/statement.h"

#include <QSet>
#include <cstring>
#include <type_traits>
#include <optional>
#include <sqlite3.h>

namespace platform::db {

namespace {

// Rows whose values the opening query keeps, for the first moves.
constexpr int kOpenFirstBlock = 64;
// Rows whose values a keyed dynaset's key query keeps when it knows the columns wanted (only
// those columns are kept): an account of a large year is read in that one query.
constexpr size_t kListedValuesRows = 16384;

// Whether every column of a query can be named in a query around it: no two alike, none taken
// by the rowid.
bool recordsetOpenNamesDistinct(const std::vector<RecordsetColumn>& columns)
{
    QSet<QString> seen;
    for (const RecordsetColumn& column : columns) {
        const QString folded = column.def.name.toCaseFolded();
        if (folded == u"kvb_rowid" || seen.contains(folded))
            return false;
        seen.insert(folded);
    }
    return true;
}

// Rows that follow the rowid: no index order, or the order of an index on the rowid.
bool recordsetOpenRowidOrder(const TableSchema& table, const QList<IndexColumn>& order)
{
    if (order.isEmpty())
        return true;
    return order.size() == 1 && !order[0].descending && table.rowidField >= 0
           && SameName(order[0].field, table.fields[table.rowidField].name);
}

// The key listing of a dynaset over an inner join: the rowid of each of its tables, in the query's
// order; empty when the rows cannot be keyed so (a column that is no field of one of the tables,
// a table named twice).
QByteArray recordsetOpenJoinKeys(const SqlTranslation& translation, const QByteArray& base,
                                 const std::vector<ResultColumn>& described)
{
    const QStringList& tables = translation.joinTables;
    if (tables.isEmpty() || !base.startsWith("SELECT ") || SqlHasKeyword(base, "DISTINCT"))
        return {};
    QSet<QString> distinct;
    for (const QString& table : tables)
        distinct.insert(table.toCaseFolded());
    if (distinct.size() != tables.size())
        return {};
    for (const ResultColumn& column : described) {
        if (!column.typed || column.field.isEmpty() || !distinct.contains(column.table.toCaseFolded()))
            return {};
    }
    QByteArray rowids;
    QByteArray names;
    for (qsizetype i = 0; i < tables.size(); ++i) {
        const QByteArray name = "kvb_k" + QByteArray::number(i);
        rowids += QuoteName(translation.joinReferences[i]) + ".rowid AS " + name + ", ";
        names += (i ? ", " : "") + name;
    }
    return "SELECT " + names + " FROM (SELECT " + rowids + base.mid(7) + ")";
}

} // namespace

namespace {

// Case folding of a name's character, plain ASCII without a table lookup.
uint recordsetOpenFold(char16_t unit)
{
    if (unit < 0x80)
        return unit >= 'a' && unit <= 'z' ? unit - 32u : unit;
    return QChar::toCaseFolded(char32_t(unit));
}

// The name's code units as one type, whatever its encoding: the fast paths below only read ASCII.
template <typename Work>
auto recordsetOpenUnits(QAnyStringView name, Work work)
{
    return name.visit([&work](auto view) {
        if constexpr (std::is_same_v<decltype(view), QStringView>)
            return work(reinterpret_cast<const char16_t*>(view.data()), view.size());
        else
            return work(reinterpret_cast<const unsigned char*>(view.data()), view.size());
    });
}

// Jet's comparison of names, case ignored, without building strings for ASCII names.
bool recordsetOpenSameName(const QString& stored, QAnyStringView asked)
{
    // Only a UTF-8 name beyond ASCII can match a stored name of another length.
    if (stored.size() != asked.size())
        return asked.visit([](auto view) { return std::is_same_v<decltype(view), QUtf8StringView>; })
               && QAnyStringView::compare(stored, asked, Qt::CaseInsensitive) == 0;
    const char16_t* mine = reinterpret_cast<const char16_t*>(stored.constData());
    // -1: a unit beyond ASCII met, the full comparison decides.
    const int same = recordsetOpenUnits(asked, [mine](const auto* units, qsizetype size) {
        for (qsizetype i = 0; i < size; ++i) {
            const uint unit = units[i];
            if (unit >= 0x80)
                return -1;
            if (recordsetOpenFold(mine[i]) != recordsetOpenFold(char16_t(unit)))
                return 0;
        }
        return 1;
    });
    return same < 0 ? QAnyStringView::compare(stored, asked, Qt::CaseInsensitive) == 0 : same == 1;
}

// Which of its encodings the view holds: the same bytes mean the same text only in the same one.
int recordsetOpenEncoding(QAnyStringView name)
{
    return name.visit([](auto view) {
        using View = decltype(view);
        if constexpr (std::is_same_v<View, QStringView>)
            return 2;
        else if constexpr (std::is_same_v<View, QLatin1StringView>)
            return 1;
        else
            return 0;
    });
}

} // namespace

uint RecordsetNameKey(QAnyStringView name)
{
    // ASCII names fold unit by unit in one pass; others are folded as a string.
    const std::optional<uint> ascii = recordsetOpenUnits(name, [](const auto* units, qsizetype size) {
        uint key = 0;
        for (qsizetype i = 0; i < size; ++i) {
            const uint unit = units[i];
            if (unit >= 0x80)
                return std::optional<uint>();
            key = key * 31 + recordsetOpenFold(char16_t(unit));
        }
        return std::optional<uint>(key);
    });
    if (ascii)
        return *ascii;
    uint key = 0;
    for (const QChar c : name.toString())
        key = key * 31 + recordsetOpenFold(c.unicode());
    return key;
}

QHash<uint, int> RecordsetColumnKeys(const std::vector<RecordsetColumn>& columns)
{
    QHash<uint, int> first;
    first.reserve(qsizetype(columns.size()));
    for (size_t i = 0; i < columns.size(); ++i)
        if (!first.contains(columns[i].nameKey))
            first.insert(columns[i].nameKey, int(i));
    return first;
}

QByteArray RecordsetOrderBy(const QList<IndexColumn>& order, bool reverse)
{
    QByteArray sql;
    for (const IndexColumn& column : order)
        sql += QuoteName(column.field) + (column.descending != reverse ? " DESC, " : ", ");
    return sql + (reverse ? "rowid DESC" : "rowid");
}

std::shared_ptr<RecordsetState> RecordsetState::OpenTable(const std::shared_ptr<DatabaseState>& db,
                                                          const TableSchemaPtr& table, int options)
{
    auto state = std::make_shared<RecordsetState>();
    state->db = db;
    state->name = table->name;
    state->type = dbOpenTable;
    state->options = options;
    state->table = table;
    state->writable = !db->connection->readOnly() && !(options & dbReadOnly);
    state->keyed = true;
    state->withKeys = true;
    if (const IndexDef* primary = table->PrimaryIndex())
        state->order = primary->columns;
    state->SetColumnsFromTable();
    state->PrepareWrites();
    state->Load();
    db->Register(state);
    return state;
}

namespace {

// Shapes kept per database; texts built with values in them would otherwise pile up.
constexpr qsizetype kKeptQueryShapes = 256;

std::shared_ptr<const QueryShape> recordsetOpenShape(Connection& connection, Catalog& catalog, const QString& source,
                                                     int type, bool passThrough)
{
    auto shape = std::make_shared<QueryShape>();
    shape->catalogEpoch = catalog.epoch();
    // A pass-through text goes to the engine as written (SQLite's own SQL): its rows are copies.
    SqlTranslation translation;
    if (passThrough) {
        translation.sql = source;
        translation.hasOrderBy = true;
        type = type == dbOpenForwardOnly ? type : dbOpenSnapshot;
    } else {
        translation = TranslateJetSql(source);
    }
    if (translation.kind != SqlKind::Select)
        RaiseJet(jeterr::InvalidOperation);
    shape->type = type;
    const QByteArray base = translation.sql.toUtf8();
    const TableSchemaPtr single = translation.singleTable.isEmpty() ? nullptr : catalog.Find(translation.singleTable);
    const IndexDef* primary = single ? single->PrimaryIndex() : nullptr;
    // A one-table SELECT without ORDER BY reads in primary-key order (Jet's clustered order);
    // a dynaset of one table keeps its rows by rowid.
    bool simple = single != nullptr;
    for (const char* word : {"DISTINCT", "GROUP", "HAVING", "UNION", "INTERSECT", "EXCEPT"})
        simple = simple && !SqlHasKeyword(base, word);
    QByteArray ordered = base;
    if (simple && !translation.hasOrderBy && !SqlHasKeyword(base, "LIMIT")) {
        const QList<IndexColumn> order = primary ? primary->columns : QList<IndexColumn>();
        ordered += " ORDER BY " + RecordsetOrderBy(order, false);
        shape->plainScan =
            !SqlHasKeyword(base, "WHERE") && !SqlHasKeyword(base, "JOIN") && recordsetOpenRowidOrder(*single, order);
    }
    std::vector<ResultColumn> described = DescribeResult(connection.Prepare(ordered), 0, catalog);
    // Rows stand for rows of the table only when some field comes from it (not a lone
    // aggregate such as Count(*)).
    const bool fromSingle = simple && std::any_of(described.begin(), described.end(), [&](const ResultColumn& column) {
                                return SameName(column.table, single->name);
                            });
    shape->query = fromSingle && type == dbOpenDynaset ? SqlWithRowid(ordered) : QByteArray();
    shape->joinKeys = !passThrough && !single && type == dbOpenDynaset
                          ? recordsetOpenJoinKeys(translation, ordered, described)
                          : QByteArray();
    if (!shape->joinKeys.isEmpty()) {
        try {
            connection.Prepare(shape->joinKeys);
            shape->joinTables = translation.joinTables;
        } catch (const Error&) {
            shape->joinKeys.clear(); // a name the rowids cannot be asked of: the rows are copied
        }
    }
    const bool withKeys = !shape->query.isEmpty();
    for (const ResultColumn& result : described) {
        RecordsetColumn column;
        static_cast<ResultColumn&>(column) = result;
        column.nameKey = RecordsetNameKey(column.def.name);
        const bool fromTable = withKeys && single && SameName(result.table, single->name);
        column.tableField = fromTable ? single->FieldIndex(result.field) : -1;
        shape->columns.push_back(column);
    }
    shape->columnKeys = RecordsetColumnKeys(shape->columns);
    shape->single = single;
    shape->ordered = ordered;
    shape->namesDistinct = recordsetOpenNamesDistinct(shape->columns);
    return shape;
}

} // namespace

std::shared_ptr<RecordsetState> RecordsetState::OpenQuery(const std::shared_ptr<DatabaseState>& db,
                                                          const QString& source, int type,
                                                          const QList<Variant>& parameters, int options)
{
    // The definitions' check and the first rows under one read lock: the lock is taken and the
    // file looked at once, not once a statement.
    const ReadTransaction reading(db->Live());
    Catalog& catalog = db->FreshCatalog();
    Connection& connection = *db->connection;
    const bool passThrough = options & dbSQLPassThrough;
    const std::pair<QString, int> shapeKey(source, passThrough ? -type : type);
    std::shared_ptr<const QueryShape> shape = db->queryShapes.value(shapeKey);
    if (!shape || shape->catalogEpoch != catalog.epoch()) {
        shape = recordsetOpenShape(connection, catalog, source, type, passThrough);
        if (db->queryShapes.size() >= kKeptQueryShapes && !db->queryShapes.contains(shapeKey))
            db->queryShapes.clear();
        db->queryShapes.insert(shapeKey, shape);
    }
    auto state = std::make_shared<RecordsetState>();
    state->db = db;
    state->name = source;
    state->type = shape->type;
    state->options = options;
    state->parameters = parameters;
    state->withKeys = !shape->query.isEmpty();
    state->sql = state->withKeys ? shape->query : shape->ordered;
    state->writable = state->withKeys && !(options & dbReadOnly) && !connection.readOnly();
    state->columns = shape->columns;
    state->columnKeys = shape->columnKeys;
    state->keyed = state->withKeys && std::all_of(state->columns.begin(), state->columns.end(),
                                                  [](const RecordsetColumn& column) { return column.tableField >= 0; });
    if (state->writable) {
        state->table = shape->single;
        state->PrepareWrites();
    }
    if (state->keyed) {
        // Values are read by rowid as the rows are reached: the order is listed by its keys alone.
        state->sql = "SELECT kvb_rowid FROM (" + shape->query + ")";
        if (shape->namesDistinct)
            state->rowsQuery = shape->query;
        state->wanted.assign(state->columns.size(), 0);
        state->SetReadStatements();
        state->lazy = shape->plainScan;
    }
    if (!shape->joinKeys.isEmpty()) {
        state->withKeys = true;
        state->keyed = true;
        state->sql = shape->joinKeys;
        state->joinTables = shape->joinTables;
        state->wanted.assign(state->columns.size(), 0);
        state->SetReadStatements();
    }
    state->Load();
    db->Register(state);
    return state;
}

void RecordsetState::SetColumnsFromTable()
{
    columns.clear();
    for (int i = 0; i < table->fields.size(); ++i) {
        RecordsetColumn column;
        column.def = table->fields[i];
        column.table = table->name;
        column.field = column.def.name;
        column.tableField = i;
        column.nameKey = RecordsetNameKey(column.def.name);
        columns.push_back(column);
    }
    columnKeys = RecordsetColumnKeys(columns);
    nameHits.fill({});
    wanted.assign(columns.size(), 0);
    SetReadStatements();
    sql = "SELECT rowid FROM " + QuoteName(table->name) + " ORDER BY " + RecordsetOrderBy(order, false);
    lazy = recordsetOpenRowidOrder(*table, order);
}

void RecordsetState::Load()
{
    Connection& connection = Live();
    const int width = int(columns.size());
    keys.clear();
    joinKeys.clear();
    copies.Reset(width);
    block.Reset(width);
    blockKeys.clear();
    blockRows.clear();
    positions.clear();
    positionsValid = false;
    keysStale = false;
    blockFirst = -1;
    scanBlock = 0;
    lastKey = INT64_MIN;
    complete = !lazy || (options & dbAppendOnly);
    headUnlisted = false;
    if (lazy && !complete) {
        ListMore(kOpenFirstBlock);
    } else if (!(options & dbAppendOnly) && !ListKeysWithValues()) {
        StatementScope query(connection, sql);
        BindParameters(query.get(), parameters);
        const int joinWidth = int(joinTables.size());
        while (query.Step()) {
            if (joinWidth > 0) {
                keys.push_back(qint64(keys.size()));
                for (int t = 0; t < joinWidth; ++t)
                    joinKeys.push_back(sqlite3_column_int64(query.get(), t));
            } else if (withKeys) {
                keys.push_back(sqlite3_column_int64(query.get(), 0));
            }
            if (!keyed)
                copies.Append(query.get(), withKeys ? 1 : 0);
        }
        blockFirst = keyed ? -1 : 0;
        blockGeneration = connection.generation();
        blockTime = std::chrono::steady_clock::now();
    }
    keysGeneration = connection.rowsetGeneration();
    keysDataVersion = type == dbOpenTable ? connection.DataVersion() : -1;
    for (size_t c = 0; c < columns.size() && !keyed; ++c)
        TypeFromValues(columns[c], copies, int(c));
    deletedHere = 0;
    addedHere = 0;
    visitedAll = false;
    visitedEnd = 0;
    pos = -1;
    bof = eof = true;
    MoveTo(0, 1);
}

bool RecordsetState::ListKeysWithValues()
{
    if (rowsQuery.isEmpty())
        return false;
    const auto known = db->columnsReadByQuery.constFind(sql);
    if (known == db->columnsReadByQuery.cend() || known->size() != columns.size())
        return false;
    wanted = *known;
    SetReadStatements();
    block.Reset(wanted);
    QByteArray select = "SELECT kvb_rowid";
    for (size_t i = 0; i < columns.size(); ++i) {
        if (wanted[i])
            select += ", " + QuoteName(columns[i].def.name);
    }
    select += " FROM (" + rowsQuery + ")";
    Connection& connection = Live();
    StatementScope query(connection, select);
    BindParameters(query.get(), parameters);
    while (query.Step()) {
        keys.push_back(sqlite3_column_int64(query.get(), 0));
        if (keys.size() <= kListedValuesRows) {
            blockRows.push_back(int(block.rows()));
            block.AppendPacked(query.get(), 1);
        }
    }
    // The values read serve the moves as a read-ahead block does: while fresh, until this
    // connection writes.
    blockFirst = 0;
    blockKeys.assign(keys.begin(), keys.begin() + qsizetype(blockRows.size()));
    blockGeneration = connection.generation();
    blockTime = std::chrono::steady_clock::now();
    return true;
}

void RecordsetState::PrepareWrites()
{
    requiredElsewhere.clear();
    counterColumn = -1;
    std::vector<char> shown(size_t(table->fields.size()), 0);
    for (size_t i = 0; i < columns.size(); ++i) {
        RecordsetColumn& column = columns[i];
        if (column.tableField < 0)
            continue;
        const FieldDef& field = table->fields[column.tableField];
        shown[size_t(column.tableField)] = 1;
        column.indexed = table->Indexed(field.name);
        for (const IndexDef& index : table->indexes) {
            for (const IndexColumn& key : index.columns)
                column.nullRefused = column.nullRefused || (index.required && SameName(key.field, field.name));
        }
        column.nullRefused = column.nullRefused && !field.isCounter();
        if (field.isCounter())
            counterColumn = int(i);
    }
    for (int f = 0; f < table->fields.size(); ++f) {
        const FieldDef& field = table->fields[f];
        if (!shown[size_t(f)] && field.required && field.defaultValue.isEmpty() && !field.isCounter())
            requiredElsewhere.push_back(f);
    }
    counterGeneration = UINT64_MAX;
    counterTable = table->name.toUtf8().toUpper();
    counterMaxSql = counterColumn < 0 ? QByteArray()
                                      : "SELECT max(" + QuoteName(table->fields[columns[size_t(counterColumn)].tableField].name)
                                            + ") FROM " + QuoteName(table->name);
}

int RecordsetState::ColumnIndex(QAnyStringView field) const
{
    // A name asked again from the same text (a literal, most often) is found without hashing it:
    // a column whose name is exactly that text is the first of its name, since the earlier asking
    // found no column before it. Each address has two places, so that two names a letter reads
    // over and over whose addresses share one do not push each other out at every row.
    const quintptr address = quintptr(field.data());
    const size_t place = size_t(quint64(address) * 0x9e3779b97f4a7c15ull >> 56) % nameHits.size();
    const auto answers = [&](const NameHit& hit) {
        if (hit.data != field.data() || hit.column < 0)
            return false;
        const qsizetype bytes = field.size_bytes();
        return hit.bytes >= 0 ? hit.bytes == bytes && hit.encoding == recordsetOpenEncoding(field)
                                    && std::memcmp(hit.text.data(), field.data(), size_t(bytes)) == 0
                              : QAnyStringView::equal(columns[size_t(hit.column)].def.name, field);
    };
    for (const size_t at : {place, place ^ 1}) {
        if (answers(nameHits[at]))
            return nameHits[at].column;
    }
    const uint key = RecordsetNameKey(field);
    const auto first = columnKeys.constFind(key);
    if (first == columnKeys.cend())
        return -1;
    // Two names of one key are rare: the columns after the first of that key are looked at then.
    for (size_t i = size_t(*first); i < columns.size(); ++i) {
        if (columns[i].nameKey == key && recordsetOpenSameName(columns[i].def.name, field)) {
            // The name found last takes the first place; the one there moves to the second.
            if (nameHits[place].data)
                nameHits[place ^ 1] = nameHits[place];
            NameHit& hit = nameHits[place];
            hit = {field.data(), int(i)};
            const qsizetype bytes = field.size_bytes();
            if (bytes <= qsizetype(hit.text.size())) {
                hit.bytes = int(bytes);
                hit.encoding = recordsetOpenEncoding(field);
                std::memcpy(hit.text.data(), field.data(), size_t(bytes));
            }
            return int(i);
        }
    }
    return -1;
}

int RecordsetState::Column(QAnyStringView field) const
{
    const int at = ColumnIndex(field);
    if (at < 0)
        RaiseJet(jeterr::ItemNotFound);
    return at;
}

void RecordsetState::Close()
{
    closed = true;
    editMode = dbEditNone;
    editedRow.Release();
    buffer.clear();
    keys.clear();
    joinKeys.clear();
    copies.Reset(0);
    block.Reset(0);
    positions.clear();
}

} // namespace platform::db
