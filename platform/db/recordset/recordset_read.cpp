// Reading the rows of keyed recordsets: listing rowids as a lazy recordset reaches them,
// reading values by rowid in blocks that grow while a scan goes on, and reading a column the
// first time it is asked for.
#include "platform/db/recordset/recordsetstate.h"

#include "platform/db/values/daoerrors.h"
#include "platform/db/statements/statement.h"

#include <sqlite3.h>

namespace platform::db {

namespace {

// A scan starts with small blocks and doubles them while it goes on, so a short look at a
// few rows stays cheap and a long scan pays few statements. The read-ahead serves moves for a
// short while only: a row shown again later is read again, as Jet refreshes its pages.
constexpr qsizetype kReadFirstBlock = 64;
constexpr qsizetype kReadLargestBlock = 4096;
constexpr auto kReadAheadLifetime = std::chrono::milliseconds(500);

} // namespace

QByteArray RecordsetState::WantedColumns(bool whole) const
{
    QByteArray list = "rowid";
    for (size_t i = 0; i < columns.size(); ++i) {
        if (whole || wanted[i])
            list += ", " + QuoteName(columns[i].field);
    }
    return list;
}

void RecordsetState::SetReadStatements()
{
    if (!joinTables.isEmpty()) {
        // One row of the join by the rowid of each table (the leading 0 stands where a rowid is
        // read first).
        QByteArray select = "SELECT 0";
        for (size_t i = 0; i < columns.size(); ++i) {
            if (wanted[i])
                select += ", " + QuoteName(columns[i].table) + "." + QuoteName(columns[i].field);
        }
        QByteArray from;
        QByteArray where;
        for (qsizetype t = 0; t < joinTables.size(); ++t) {
            from += (t ? ", " : "") + QuoteName(joinTables[t]);
            where += (t ? " AND " : "") + QuoteName(joinTables[t]) + ".rowid=?" + QByteArray::number(t + 1);
        }
        readByKeySql = select + " FROM " + from + " WHERE " + where;
        readRangeSql.clear();
        seekSql.clear();
        return;
    }
    // Only the columns asked for so far: SQLite decodes every column a statement selects.
    const QByteArray select = "SELECT " + WantedColumns() + " FROM " + QuoteName(columns.front().table);
    seekSql.clear();
    readByKeySql = select + " WHERE rowid=?1";
    readRangeSql = select + " WHERE rowid BETWEEN ?1 AND ?2";
    continueSql = select + " WHERE rowid > ?1 ORDER BY rowid LIMIT ?2";
    remainingKeysSql = "SELECT rowid FROM " + QuoteName(columns.front().table) + " WHERE rowid > ?1 ORDER BY rowid";
    listUpToSql = "SELECT rowid FROM " + QuoteName(columns.front().table) + " WHERE rowid > ?1 AND rowid <= ?2 ORDER BY rowid";
    listBeforeSql = "SELECT rowid FROM " + QuoteName(columns.front().table) + " WHERE rowid < ?1 ORDER BY rowid DESC LIMIT ?2";
}

void RecordsetState::Want(int column)
{
    wanted[size_t(column)] = 1;
    SetReadStatements();
    if (!rowsQuery.isEmpty()) {
        // Bounded: texts built with values in them would otherwise pile up.
        if (db->columnsReadByQuery.size() >= 256 && !db->columnsReadByQuery.contains(sql))
            db->columnsReadByQuery.clear();
        db->columnsReadByQuery.insert(sql, wanted);
    }
}

void RecordsetState::EnsureListed(qsizetype& position)
{
    while (headUnlisted && position < 0)
        position += ListBefore(-position);
    while (lazy && !complete && position >= Size())
        ListMore(position - Size() + 1);
}

void RecordsetState::ListFrom(qint64 key)
{
    keys.assign(1, key);
    lastKey = key;
    complete = false;
    headUnlisted = true;
    deletedHere = 0;
    blockFirst = -1;
    blockKeys.clear();
    blockRows.clear();
    scanBlock = 0;
    pos = -1;
    bof = eof = true;
    visitedEnd = 0;
}

qsizetype RecordsetState::ListBefore(qsizetype count)
{
    // Backwards as a scan goes: blocks that grow while the moves go on.
    const bool all = count < 0;
    scanBlock = std::clamp(scanBlock * 2, kReadFirstBlock, kReadLargestBlock);
    const qsizetype wantedRows = all ? -1 : std::max(count, scanBlock);
    std::vector<qint64> before;
    {
        StatementScope read(Live(), listBeforeSql);
        sqlite3_bind_int64(read.get(), 1, firstKey());
        sqlite3_bind_int64(read.get(), 2, wantedRows);
        while (read.Step())
            before.push_back(sqlite3_column_int64(read.get(), 0));
    }
    headUnlisted = !all && qsizetype(before.size()) == wantedRows;
    const qsizetype added = qsizetype(before.size());
    keys.insert(keys.begin(), before.rbegin(), before.rend());
    if (pos >= 0)
        pos += added;
    visitedEnd += added;
    if (blockFirst >= 0)
        blockFirst += added;
    return added;
}

qint64 RecordsetState::firstKey() const
{
    for (const qint64 key : keys) {
        if (key != kDeletedKey)
            return key;
    }
    return lastKey;
}

void RecordsetState::ListMore(qsizetype count)
{
    Connection& connection = Live();
    const bool sequential = blockFirst >= 0 && blockFirst + qsizetype(blockKeys.size()) == Size();
    scanBlock = sequential ? std::clamp(scanBlock * 2, kReadFirstBlock, kReadLargestBlock) : kReadFirstBlock;
    count = std::max(count, scanBlock);
    StatementScope read(connection, continueSql);
    sqlite3_bind_int64(read.get(), 1, lastKey);
    sqlite3_bind_int64(read.get(), 2, count);
    block.Reset(wanted);
    blockFirst = Size();
    blockKeys.clear();
    blockRows.clear();
    qsizetype listed = 0;
    while (read.Step()) {
        lastKey = sqlite3_column_int64(read.get(), 0);
        keys.push_back(lastKey);
        blockKeys.push_back(lastKey);
        blockRows.push_back(int(block.rows()));
        block.AppendPacked(read.get(), 1);
        ++listed;
    }
    complete = listed < count;
    blockGeneration = connection.generation();
    blockTime = std::chrono::steady_clock::now();
}

void RecordsetState::ListAll()
{
    if (headUnlisted)
        ListBefore(-1);
    if (!lazy || complete)
        return;
    StatementScope read(Live(), remainingKeysSql);
    sqlite3_bind_int64(read.get(), 1, lastKey);
    while (read.Step()) {
        lastKey = sqlite3_column_int64(read.get(), 0);
        keys.push_back(lastKey);
    }
    complete = true;
}

void RecordsetState::ListUpTo(qint64 key)
{
    StatementScope read(Live(), listUpToSql);
    sqlite3_bind_int64(read.get(), 1, lastKey);
    sqlite3_bind_int64(read.get(), 2, key);
    while (read.Step()) {
        lastKey = sqlite3_column_int64(read.get(), 0);
        keys.push_back(lastKey);
    }
}

bool RecordsetState::BlockFresh() const
{
    return blockFirst >= 0 && blockGeneration == Live().generation()
           && std::chrono::steady_clock::now() - blockTime < kReadAheadLifetime;
}

bool RecordsetState::BlockHolds(qsizetype position) const
{
    return blockFirst >= 0 && position >= blockFirst && position < blockFirst + qsizetype(blockKeys.size())
           && blockKeys[size_t(position - blockFirst)] == keys[size_t(position)];
}

void RecordsetState::UseBlockRow(qsizetype position, int direction, bool scan)
{
    Connection& connection = Live();
    // The clock is looked at every few moves only: a scan moves far more often than it ages.
    bool fresh = blockGeneration == connection.generation();
    if (fresh && ++blockUses % 32 == 0)
        fresh = std::chrono::steady_clock::now() - blockTime < kReadAheadLifetime;
    if (fresh && BlockHolds(position)) {
        currentRow = blockRows[size_t(position - blockFirst)];
        return;
    }
    if (scan) {
        FetchBlock(position, direction);
    } else {
        FetchKeys({keys[size_t(position)]}, position);
        currentRow = blockRows[0];
    }
}

void RecordsetState::FetchBlock(qsizetype position, int direction)
{
    const qsizetype blockEnd = blockFirst + qsizetype(blockKeys.size());
    const bool sequential = blockFirst >= 0 && (direction < 0 ? position == blockFirst - 1 : position == blockEnd);
    scanBlock = sequential ? std::clamp(scanBlock * 2, kReadFirstBlock, kReadLargestBlock) : kReadFirstBlock;
    const qsizetype first = direction < 0 ? std::max<qsizetype>(0, position - scanBlock + 1) : position;
    const qsizetype last = direction < 0 ? position : std::min(Size(), position + scanBlock) - 1;
    FetchKeys(std::vector<qint64>(keys.begin() + first, keys.begin() + last + 1), first);
    currentRow = blockRows[size_t(position - first)];
}

void RecordsetState::FetchKeys(const std::vector<qint64>& wantedKeys, qsizetype first)
{
    Connection& connection = Live();
    block.Reset(wanted);
    blockFirst = first;
    blockKeys = wantedKeys;
    blockRows.assign(wantedKeys.size(), -1);
    qint64 low = INT64_MAX;
    qint64 high = INT64_MIN;
    qint64 previous = INT64_MIN;
    bool ascending = true;
    qsizetype count = 0;
    for (const qint64 key : wantedKeys) {
        if (key == kDeletedKey)
            continue;
        ascending = ascending && key > previous;
        previous = key;
        low = std::min(low, key);
        high = std::max(high, key);
        ++count;
    }
    if (joinTables.isEmpty() && count > 1 && ascending && high - low < 8 * count) {
        // Rows of neighbouring rowids: one range read, matched in order.
        StatementScope read(connection, readRangeSql);
        sqlite3_bind_int64(read.get(), 1, low);
        sqlite3_bind_int64(read.get(), 2, high);
        size_t next = 0;
        while (read.Step()) {
            const qint64 key = sqlite3_column_int64(read.get(), 0);
            while (next < wantedKeys.size() && (wantedKeys[next] == kDeletedKey || wantedKeys[next] < key))
                ++next;
            if (next == wantedKeys.size())
                break;
            if (wantedKeys[next] != key)
                continue;
            blockRows[next] = int(block.rows());
            block.AppendPacked(read.get(), 1);
        }
    } else if (count > 0) {
        const ReadTransaction lock(connection);
        StatementScope read(connection, readByKeySql);
        for (size_t i = 0; i < wantedKeys.size(); ++i) {
            if (wantedKeys[i] == kDeletedKey)
                continue;
            if (joinTables.isEmpty()) {
                sqlite3_bind_int64(read.get(), 1, wantedKeys[i]);
            } else {
                const size_t width = size_t(joinTables.size());
                for (size_t t = 0; t < width; ++t)
                    sqlite3_bind_int64(read.get(), int(t + 1), joinKeys[size_t(wantedKeys[i]) * width + t]);
            }
            if (read.Step()) {
                blockRows[i] = int(block.rows());
                block.AppendPacked(read.get(), 1);
            }
            sqlite3_reset(read.get());
        }
    }
    blockGeneration = connection.generation();
    blockTime = std::chrono::steady_clock::now();
}

void RecordsetState::LandOn(qsizetype position, RowStore&& row)
{
    LeaveEdit();
    pos = position;
    bof = eof = false;
    currentDeleted = false;
    visitedEnd = std::max(visitedEnd, pos + 1);
    block = std::move(row);
    blockFirst = position;
    blockKeys.assign(1, keys[size_t(position)]);
    blockRows.assign(1, 0);
    blockGeneration = Live().generation();
    blockTime = std::chrono::steady_clock::now();
    currentRow = 0;
}

void RecordsetState::RereadCurrent()
{
    if (!keyed || !HasCurrent())
        return;
    FetchKeys({keys[size_t(pos)]}, pos);
    currentRow = blockRows[0];
}

RawValue RecordsetState::CurrentValue(int column)
{
    if (!keyed)
        return copies.Value(pos, column);
    if (currentRow < 0 || blockGeneration != Live().generation())
        RereadCurrent();
    if (currentRow < 0)
        RaiseJet(jeterr::RecordDeleted);
    RawValue value = block.Value(currentRow, column);
    if (value.kind == RowStore::kNotRead) {
        // First use of this column: read from here on with it. Only the current row is read
        // again now: a window reading a record field by field would otherwise read the rows
        // ahead once per field; a scan reads them with the column at its next move.
        Want(column);
        RereadCurrent();
        if (currentRow < 0)
            RaiseJet(jeterr::RecordDeleted);
        value = block.Value(currentRow, column);
    }
    return value;
}

Variant RecordsetState::FieldValue(int column)
{
    Live();
    if (editMode != dbEditNone)
        return buffer[size_t(column)];
    CheckCurrent();
    const RecordsetColumn& info = columns[size_t(column)];
    return ReadValue(CurrentValue(column), info.def.type, info.typed);
}

} // namespace platform::db
