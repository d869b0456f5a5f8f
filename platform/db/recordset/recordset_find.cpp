// FindFirst, FindLast, FindNext and FindPrevious with Jet criteria. Keyed rows are found by
// SQLite over the table (so an indexed field is found through its index), then placed by
// their rowid in the recordset's order; copies are tested row by row, their values bound to a
// one-row subquery named like their tables, so "CPT.NUM = 3" works over a join too.
#include "platform/db/recordset/recordsetstate.h"

#include "platform/db/values/daoerrors.h"
#include "platform/db/tabledefs/fieldtypes.h"
#include "platform/db/jet/jetsql.h"
#include "platform/db/statements/statement.h"
#include "platform/vb/variant/error.h"

#include <sqlite3.h>

namespace platform::db {

namespace {

// Beyond this many matches the search walks the rows from the start point instead.
constexpr int kFindWholeLimit = 256;
constexpr int kFindChunk = 64;
// Row values and rowid lists are bound from this number, after the criteria's own "?".
constexpr int kFindFirstRowParameter = kFirstInternalParameter + 1;

// The statement of a search; a name the criteria use that is no field is Jet's 3070.
sqlite3_stmt* recordsetFindPrepare(Connection& connection, const QByteArray& sql, const QString& criteria)
{
    try {
        return connection.Prepare(sql);
    } catch (const Error& error) {
        if (error.number() == jeterr::TooFewParameters)
            RaiseJet(jeterr::UnknownName, criteria);
        throw;
    }
}

bool recordsetFindTrue(sqlite3_stmt* statement)
{
    const int kind = sqlite3_column_type(statement, 0);
    return (kind == SQLITE_INTEGER || kind == SQLITE_FLOAT) && sqlite3_column_double(statement, 0) != 0;
}

QByteArray recordsetFindParameter(int i)
{
    return "?" + QByteArray::number(kFindFirstRowParameter + i);
}

// Whether a position lies on the searched side of the start, and beats the best so far.
bool recordsetFindBetter(qsizetype position, qsizetype start, int direction, qsizetype best)
{
    if (position < 0 || (direction > 0 ? position < start : position > start))
        return false;
    return best < 0 || (direction > 0 ? position < best : position > best);
}

} // namespace

void RecordsetState::Find(FindKind kind, const QString& criteria, const QList<Variant>& findParameters)
{
    Connection& connection = Live();
    if (type == dbOpenTable)
        RaiseJet(jeterr::NotSupported);
    if (criteria != findCriteria || findExpression.isEmpty()) {
        findExpression = TranslateJetCriteria(criteria);
        findCriteria = criteria;
    }
    LeaveEdit();
    ListAll();
    const int direction = kind == FindKind::First || kind == FindKind::Next ? 1 : -1;
    const qsizetype start = kind == FindKind::First  ? 0
                            : kind == FindKind::Last ? Size() - 1
                            : kind == FindKind::Next ? pos + 1
                                                     : pos - 1;
    const QByteArray expression = findExpression.toUtf8();
    if (!keyed || !joinTables.isEmpty()) {
        const qsizetype found = FindInCopies(expression, findParameters, start, direction);
        noMatch = found < 0;
        if (found >= 0)
            MoveTo(found, direction, false);
        return;
    }
    QByteArray values;
    QByteArray wantedValues;
    for (size_t i = 0; i < columns.size(); ++i) {
        values += ", " + QuoteName(columns[i].field) + " AS " + QuoteName(columns[i].def.name);
        if (wanted[i])
            wantedValues += ", " + QuoteName(columns[i].def.name);
    }
    const QByteArray source = QuoteName(columns.front().table);
    const QByteArray from = " FROM (SELECT rowid AS kvb_rowid" + values + " FROM " + source + ") AS " + source
                            + " WHERE (" + expression + ")";

    // The matches, with the values wanted so far: landing on one reads nothing more.
    std::vector<qsizetype> matches;
    RowStore matchRows;
    matchRows.Reset(wanted);
    {
        const QByteArray whole =
            "SELECT kvb_rowid" + wantedValues + from + " LIMIT " + QByteArray::number(kFindWholeLimit + 1);
        StatementScope query(connection, recordsetFindPrepare(connection, whole, criteria));
        BindParameters(query.get(), findParameters);
        while (query.Step()) {
            matches.push_back(PositionOf(sqlite3_column_int64(query.get(), 0)));
            matchRows.AppendPacked(query.get(), 1);
        }
    }
    if (matches.size() <= size_t(kFindWholeLimit)) {
        qsizetype found = -1;
        qsizetype foundRow = -1;
        for (size_t i = 0; i < matches.size(); ++i) {
            if (recordsetFindBetter(matches[i], start, direction, found)) {
                found = matches[i];
                foundRow = qsizetype(i);
            }
        }
        noMatch = found < 0;
        if (found >= 0) {
            RowStore row;
            row.Reset(wanted);
            row.AppendFrom(matchRows, foundRow);
            LandOn(found, std::move(row));
        }
        return;
    }
    const qsizetype found = FindByWalking("SELECT kvb_rowid" + from, findParameters, start, direction);
    noMatch = found < 0;
    if (found >= 0)
        MoveTo(found, direction, false);
}

qsizetype RecordsetState::FindByWalking(const QByteArray& select, const QList<Variant>& findParameters, qsizetype start,
                                        int direction)
{
    QByteArray list;
    for (int i = 0; i < kFindChunk; ++i)
        list += (i ? ", " : "") + recordsetFindParameter(i);
    Connection& connection = Live();
    StatementScope query(connection,
                         recordsetFindPrepare(connection, select + " AND kvb_rowid IN (" + list + ")", findCriteria));
    BindParameters(query.get(), findParameters);
    const qsizetype size = Size();
    for (qsizetype at = start; at >= 0 && at < size;) {
        std::vector<qsizetype> chunk;
        for (; at >= 0 && at < size && chunk.size() < size_t(kFindChunk); at += direction) {
            if (!Deleted(at))
                chunk.push_back(at);
        }
        for (int i = 0; i < kFindChunk; ++i) {
            if (size_t(i) < chunk.size())
                sqlite3_bind_int64(query.get(), kFindFirstRowParameter + i, keys[size_t(chunk[size_t(i)])]);
            else
                sqlite3_bind_null(query.get(), kFindFirstRowParameter + i);
        }
        std::vector<qint64> hits;
        while (query.Step())
            hits.push_back(sqlite3_column_int64(query.get(), 0));
        sqlite3_reset(query.get());
        for (const qsizetype position : chunk) {
            if (std::find(hits.begin(), hits.end(), keys[size_t(position)]) != hits.end())
                return position;
        }
    }
    return -1;
}

qsizetype RecordsetState::FindInCopies(const QByteArray& expression, const QList<Variant>& findParameters,
                                       qsizetype start, int direction)
{
    // One derived table per source table, and one for computed columns.
    QList<QString> groups;
    QList<QByteArray> groupColumns;
    for (int i = 0; i < int(columns.size()); ++i) {
        const RecordsetColumn& column = columns[size_t(i)];
        const QString group = column.table.isEmpty() ? QStringLiteral("kvb_values") : column.table;
        qsizetype at = groups.indexOf(group);
        if (at < 0) {
            groups.append(group);
            groupColumns.append(QByteArray());
            at = groups.size() - 1;
        }
        const bool qualified = column.def.name == column.table + QLatin1Char('.') + column.field;
        const QByteArray value = IsTextType(column.def.type)
                                     ? "CAST(" + recordsetFindParameter(i) + " AS TEXT) COLLATE JET"
                                     : recordsetFindParameter(i);
        groupColumns[at] += (groupColumns[at].isEmpty() ? "" : ", ") + value + " AS "
                            + QuoteName(qualified ? column.field : column.def.name);
    }
    QByteArray from;
    for (qsizetype g = 0; g < groups.size(); ++g)
        from += (g ? ", (SELECT " : "(SELECT ") + groupColumns[g] + ") AS " + QuoteName(groups[g]);
    Connection& connection = Live();
    StatementScope query(connection,
                         recordsetFindPrepare(connection, "SELECT (" + expression + ") FROM " + from, findCriteria));
    BindParameters(query.get(), findParameters);
    // A keyed join's rows are read with every column, in blocks as a scan reads them.
    const bool joined = !joinTables.isEmpty();
    if (joined && std::find(wanted.begin(), wanted.end(), 0) != wanted.end()) {
        wanted.assign(columns.size(), 1);
        SetReadStatements();
        blockFirst = -1;
    }
    qsizetype found = -1;
    for (qsizetype at = start; at >= 0 && at < Size() && found < 0; at += direction) {
        if (Deleted(at))
            continue;
        int row = -1;
        if (joined) {
            if (!BlockHolds(at))
                FetchBlock(at, direction);
            row = blockRows[size_t(at - blockFirst)];
            if (row < 0)
                continue; // gone since the listing
        }
        for (int c = 0; c < int(columns.size()); ++c)
            BindRaw(query.get(), kFindFirstRowParameter + c, joined ? block.Value(row, c) : copies.Value(at, c));
        const bool match = query.Step() && recordsetFindTrue(query.get());
        sqlite3_reset(query.get());
        if (match)
            found = at;
    }
    if (joined)
        currentRow = -1; // the current row's values are read again from the block it is in
    return found;
}

} // namespace platform::db
