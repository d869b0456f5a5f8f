// The Index of a table-type recordset and Seek on it. Each comparison kind has its statement,
// kept and reused: a range on the SQLite index in the index's order, LIMIT 1, so a Seek costs
// one index descent. Text keys compare with the JET collation the index was built with.
#include "platform/db/recordset/recordsetstate.h"

#include "platform/db/files/connection.h"
#include "platform/db/values/daoerrors.h"
#include "platform/db/statements/statement.h"

#include <algorithm>
#include <array>
#include <sqlite3.h>

namespace platform::db {

namespace {

enum class RecordsetSeekOp { Equal, GreaterOrEqual, Greater, LessOrEqual, Less };

RecordsetSeekOp recordsetSeekOp(const QString& comparison)
{
    const QString op = comparison.trimmed();
    if (op == QLatin1String("="))
        return RecordsetSeekOp::Equal;
    if (op == QLatin1String(">="))
        return RecordsetSeekOp::GreaterOrEqual;
    if (op == QLatin1String(">"))
        return RecordsetSeekOp::Greater;
    if (op == QLatin1String("<="))
        return RecordsetSeekOp::LessOrEqual;
    if (op == QLatin1String("<"))
        return RecordsetSeekOp::Less;
    RaiseJet(jeterr::InvalidArgument);
}

const char* recordsetSeekOperator(RecordsetSeekOp op, bool descending)
{
    switch (op) {
    case RecordsetSeekOp::Equal:
        return "=";
    case RecordsetSeekOp::GreaterOrEqual:
        return descending ? "<=" : ">=";
    case RecordsetSeekOp::Greater:
        return descending ? "<" : ">";
    case RecordsetSeekOp::LessOrEqual:
        return descending ? ">=" : "<=";
    case RecordsetSeekOp::Less:
        return descending ? ">" : "<";
    }
    return "=";
}

QByteArray recordsetSeekParameter(int i)
{
    return "?" + QByteArray::number(i + 1);
}

// The rows at or beyond the keys in index order, over the first count columns.
QByteArray recordsetSeekCondition(const QList<IndexColumn>& order, int count, RecordsetSeekOp op)
{
    QByteArray condition;
    if (op == RecordsetSeekOp::Equal) {
        for (int i = 0; i < count; ++i)
            condition += (i ? " AND " : "") + QuoteName(order[i].field) + "=" + recordsetSeekParameter(i);
        return condition;
    }
    bool uniform = true;
    for (int i = 1; i < count; ++i)
        uniform = uniform && order[i].descending == order[0].descending;
    if (uniform) {
        QByteArray columns;
        QByteArray parameters;
        for (int i = 0; i < count; ++i) {
            columns += (i ? ", " : "") + QuoteName(order[i].field);
            parameters += (i ? ", " : "") + recordsetSeekParameter(i);
        }
        if (count > 1) {
            columns = "(" + columns + ")";
            parameters = "(" + parameters + ")";
        }
        return columns + " " + recordsetSeekOperator(op, order[0].descending) + " " + parameters;
    }
    // Mixed directions: the lexicographic comparison spelled out, one column at a time.
    const bool inclusive = op == RecordsetSeekOp::GreaterOrEqual || op == RecordsetSeekOp::LessOrEqual;
    const RecordsetSeekOp strict = op == RecordsetSeekOp::GreaterOrEqual ? RecordsetSeekOp::Greater
                                   : op == RecordsetSeekOp::LessOrEqual  ? RecordsetSeekOp::Less
                                                                         : op;
    QByteArray equalPrefix;
    for (int i = 0; i < count; ++i) {
        const QByteArray column = QuoteName(order[i].field);
        condition += (i ? " OR (" : "(") + equalPrefix + column + " "
                     + recordsetSeekOperator(strict, order[i].descending) + " " + recordsetSeekParameter(i) + ")";
        equalPrefix += column + "=" + recordsetSeekParameter(i) + " AND ";
    }
    if (inclusive)
        condition += " OR (" + equalPrefix.chopped(5) + ")";
    return "(" + condition + ")";
}

} // namespace

void RecordsetState::SetIndex(const QString& index)
{
    // The definitions' check and the listing in the new order under one read lock.
    const ReadTransaction reading(Live());
    if (type != dbOpenTable)
        RaiseJet(jeterr::NotSupported);
    LeaveEdit();
    const TableSchemaPtr before = table;
    const QByteArray orderBefore = RecordsetOrderBy(order, false);
    if (const TableSchemaPtr fresh = db->FreshCatalog().Find(table->name))
        table = fresh;
    if (index.isEmpty()) {
        const IndexDef* primary = table->PrimaryIndex();
        order = primary ? primary->columns : QList<IndexColumn>();
        indexName.clear();
    } else {
        const IndexDef* found = table->FindIndex(index);
        if (!found)
            RaiseJet(jeterr::NotAnIndex, index);
        indexName = found->name;
        order = found->columns;
    }
    // The rows already listed in the same order, with nothing added or deleted here since, are
    // what a new listing would give: only the move to the first row is left to do.
    const bool sameRows = table == before && RecordsetOrderBy(order, false) == orderBefore && !keysStale
                          && deletedHere == 0 && addedHere == 0
                          && keysGeneration == Live().rowsetGeneration();
    if (sameRows) {
        pos = -1;
        bof = eof = true;
        MoveTo(0, 1);
        return;
    }
    SetColumnsFromTable();
    PrepareWrites();
    insertSql.clear();
    Load();
}

void RecordsetState::Seek(const QString& comparison, const QList<Variant>& keyValues)
{
    Connection& connection = Live();
    if (type != dbOpenTable)
        RaiseJet(jeterr::NotSupported);
    if (indexName.isEmpty())
        RaiseJet(jeterr::NoCurrentIndex);
    const RecordsetSeekOp op = recordsetSeekOp(comparison);
    const int count = int(keyValues.size());
    if (count == 0 || count > order.size())
        RaiseJet(jeterr::InvalidArgument);
    LeaveEdit();
    noMatch = true;
    // Before any field was asked for, the row is read whole, as Jet lands on a whole record: the
    // fields read next are then there, instead of each being read again on its own.
    const bool wholeRow = std::none_of(wanted.begin(), wanted.end(), [](char kept) { return kept != 0; });
    const int cacheKey = (int(op) * 64 + count) * 2 + (wholeRow ? 1 : 0);
    auto found = seekSql.constFind(cacheKey);
    if (found == seekSql.constEnd()) {
        const bool backward = op == RecordsetSeekOp::LessOrEqual || op == RecordsetSeekOp::Less;
        const QByteArray text = "SELECT " + WantedColumns(wholeRow) + " FROM " + QuoteName(table->name) + " WHERE "
                                + recordsetSeekCondition(order, count, op) + " ORDER BY "
                                + RecordsetOrderBy(order, backward) + " LIMIT 1";
        found = seekSql.insert(cacheKey, text);
    }
    std::array<Variant, 16> values; // indexes have at most ten fields in Jet
    if (count > int(values.size()))
        RaiseJet(jeterr::InvalidArgument);
    for (int i = 0; i < count; ++i) {
        values[size_t(i)] = CoerceToField(keyValues[i], table->fields[table->FieldIndex(order[i].field)].type);
        if (values[size_t(i)].isNull())
            return;
    }
    RowStore row;
    if (wholeRow)
        row.Reset(int(columns.size()));
    else
        row.Reset(wanted);
    qint64 key = 0;
    // The row found and its place in the order under one read lock: the listing read again for
    // a row added since sees the file as the seek did.
    const ReadTransaction reading(connection);
    {
        StatementScope seek(connection, *found);
        for (int i = 0; i < count; ++i)
            BindValue(seek.get(), i + 1, values[size_t(i)]);
        if (!seek.Step())
            return;
        key = sqlite3_column_int64(seek.get(), 0);
        if (wholeRow)
            row.Append(seek.get(), 1);
        else
            row.AppendPacked(seek.get(), 1);
    }
    qsizetype position = PositionOf(key);
    if (position < 0) {
        // A row added since the order was read (here or by another workstation).
        Load();
        position = PositionOf(key);
        if (position < 0)
            return;
    }
    noMatch = false;
    LandOn(position, std::move(row));
}

} // namespace platform::db
