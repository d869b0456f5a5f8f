// Positions and moves, bookmarks and counts.
#include "platform/db/recordset/recordsetstate.h"

#include "platform/db/values/daoerrors.h"
#include "platform/db/statements/statement.h"

#include <sqlite3.h>

namespace platform::db {

// Turns moves, bookmarks and rowid lookups into an index into the listed rows, then has the values
// at that index read. MoveTo is the common path: LandAt settles the position with its BOF and EOF
// flags, and UseBlockRow makes the row's values current. PositionOf finds a rowid by halving a
// lazy list or through a map of a full one. Listing rows ahead of the head shifts the indexes, so
// EnsureListed takes the position by reference and corrects it.
Connection& RecordsetState::Live() const
{
    if (closed || !db || !db->open())
        RaiseJet(jeterr::InvalidObject);
    return *db->connection;
}

bool RecordsetState::Deleted(qsizetype position) const
{
    return withKeys && keys[size_t(position)] == kDeletedKey;
}

void RecordsetState::CheckCurrent() const
{
    if (!HasCurrent())
        RaiseJet(jeterr::NoCurrentRecord);
    if (currentDeleted)
        RaiseJet(jeterr::RecordDeleted);
}

void RecordsetState::LeaveEdit()
{
    // The buffer is kept for the next Edit or AddNew, which overwrite every value.
    editMode = dbEditNone;
    editedRow.Release();
}

void RecordsetState::MoveTo(qsizetype position, int direction, bool scan)
{
    // Passes pos on, not position: LandAt may have shifted the index or stepped over deleted rows.
    // Without keyed reads the values come from copies, so no block is needed.
    if (LandAt(position, direction) && keyed)
        UseBlockRow(pos, direction < 0 ? -1 : 1, scan);
}

bool RecordsetState::LandAt(qsizetype position, int direction)
{
    LeaveEdit();
    currentDeleted = false;
    currentRow = -1;
    EnsureListed(position);
    const int step = direction < 0 ? -1 : 1;
    while (position >= 0 && position < Size() && Deleted(position)) {
        position += step;
        EnsureListed(position);
    }
    const qsizetype size = Size();
    const bool empty = size - deletedHere == 0;
    // Off either end pos becomes -1 or Size(). With no rows left both flags are set, whichever
    // side was passed.
    if (position < 0 || position >= size) {
        pos = position < 0 ? -1 : size;
        bof = position < 0 || empty;
        eof = position >= size || empty;
        if (position >= size)
            visitedAll = true;
        return false;
    }
    pos = position;
    bof = eof = false;
    visitedEnd = std::max(visitedEnd, pos + 1);
    return true;
}

void RecordsetState::MoveFirst()
{
    Live();
    if (type == dbOpenForwardOnly && pos > 0)
        RaiseJet(jeterr::InvalidOperation);
    EnsureKeysCurrent();
    // After ListFrom, index 0 is the row sought, not the first of the table, so the listing is
    // loaded again.
    if (headUnlisted)
        Load();
    // A lazy list may still be empty here; asking for index 0 lists a block, so the test below
    // sees whether rows exist.
    qsizetype first = 0;
    EnsureListed(first);
    if (Size() - deletedHere == 0)
        RaiseJet(jeterr::NoCurrentRecord);
    pos = -1;
    blockFirst = -1;
    MoveTo(0, 1);
}

void RecordsetState::MoveLast()
{
    Live();
    EnsureKeysCurrent();
    ListAll();
    if (Size() - deletedHere == 0)
        RaiseJet(jeterr::NoCurrentRecord);
    visitedAll = true;
    pos = Size();
    // Most callers move last for the count: the last row's values are read when first asked for,
    // and the rows read ahead stay for the moves that follow while they are fresh.
    if (!BlockFresh())
        blockFirst = -1;
    // LandAt alone leaves currentRow at -1, which makes CurrentValue read the row on first use.
    LandAt(Size() - 1, -1);
}

void RecordsetState::MoveBy(qint64 rows)
{
    Live();
    if (rows < 0 && type == dbOpenForwardOnly)
        RaiseJet(jeterr::InvalidOperation);
    if (rows == 0) {
        CheckCurrent();
        LeaveEdit();
        RereadCurrent();
        return;
    }
    if ((rows > 0 && eof) || (rows < 0 && bof) || (!HasCurrent() && !currentDeleted))
        RaiseJet(jeterr::NoCurrentRecord);
    const int step = rows < 0 ? -1 : 1;
    qsizetype target = pos;
    // Deleted rows do not count as steps: from 5, moving by 2 with row 6 deleted goes to 7, then
    // 8.
    for (qint64 left = rows < 0 ? -rows : rows; left > 0; --left) {
        target += step;
        // Going back from index 0 of a list with an unlisted head, target is -1; if 64 rows are
        // put in front, it becomes 63, the row just before.
        EnsureListed(target);
        while (target >= 0 && target < Size() && Deleted(target)) {
            target += step;
            EnsureListed(target);
        }
        if (target < 0 || target >= Size())
            break;
    }
    MoveTo(target, step);
}

qsizetype RecordsetState::SortedPositionOf(qint64 key)
{
    if (!complete && key > lastKey) {
        if (type != dbOpenTable) {
            ListUpTo(key);
        } else {
            // A row beyond those listed: the listing starts again there, after one look that it is.
            if (key == kDeletedKey)
                return -1;
            StatementScope probe(Live(), listUpToSql);
            // The range above key - 1 up to key holds this one rowid only.
            sqlite3_bind_int64(probe.get(), 1, key - 1);
            sqlite3_bind_int64(probe.get(), 2, key);
            if (!probe.Step())
                return -1;
            // This replaces the whole list and clears pos, so indexes taken earlier no longer hold
            // and the caller must land again.
            ListFrom(key);
            return 0;
        }
    }
    // Halving over the rowids, stepping over the rows deleted here.
    qsizetype low = 0;
    qsizetype high = Size();
    while (low < high) {
        const qsizetype middle = low + (high - low) / 2;
        qsizetype probe = middle;
        // Deleted marks have no order, so the next live rowid decides. With 3, deleted, deleted, 9
        // and key 3, probing from 2 finds 9, high drops to 2, then 1, and index 0 matches.
        while (probe < high && keys[size_t(probe)] == kDeletedKey)
            ++probe;
        if (probe == high) {
            high = middle;
        } else if (keys[size_t(probe)] == key) {
            return probe;
        } else if (keys[size_t(probe)] < key) {
            low = probe + 1;
        } else {
            high = middle;
        }
    }
    return -1;
}

qsizetype RecordsetState::PositionOf(qint64 key)
{
    // Without keys a bookmark holds the position itself, as BookmarkOf writes it.
    if (!withKeys)
        return key >= 0 && key < Size() ? qsizetype(key) : -1;
    if (lazy)
        return SortedPositionOf(key);
    ListAll();
    if (!positionsValid) {
        positions.clear();
        positions.reserve(qsizetype(keys.size()));
        for (size_t i = 0; i < keys.size(); ++i) {
            if (keys[i] != kDeletedKey)
                positions.insert(keys[i], qsizetype(i));
        }
        positionsValid = true;
    }
    return positions.value(key, -1);
}

void RecordsetState::EnsureKeysCurrent()
{
    if (type != dbOpenTable)
        return;
    Connection& connection = Live();
    if (keysStale || keysGeneration != connection.rowsetGeneration() || keysDataVersion != connection.DataVersion())
        Load();
}

void RecordsetState::SetPositionByKey(qint64 key)
{
    qsizetype position = PositionOf(key);
    // A rowid below a list started by ListFrom is not found by halving, so a table gets one reload
    // before the bookmark is refused.
    if (position < 0 && type == dbOpenTable) {
        Load();
        position = PositionOf(key);
    }
    if (position < 0)
        RaiseJet(jeterr::InvalidBookmark);
    MoveTo(position, 1, false);
}

QByteArray RecordsetState::BookmarkOf(qsizetype position) const
{
    const qint64 key = withKeys ? keys[size_t(position)] : qint64(position);
    return QByteArray(reinterpret_cast<const char*>(&key), sizeof key);
}

qint64 RecordsetState::RecordCount()
{
    Connection& connection = Live();
    if (type == dbOpenTable) {
        StatementScope count(connection, "SELECT count(*) FROM " + QuoteName(table ? table->name : name));
        return count.Step() ? sqlite3_column_int64(count.get(), 0) : 0;
    }
    const qsizetype loaded = Size() - addedHere;
    if (visitedAll || (complete && visitedEnd >= loaded))
        return Size() - deletedHere;
    // Until the end is reached only visited rows count: 10 visited, 1 deleted and 2 added here
    // give 11.
    return visitedEnd - deletedHere + addedHere;
}

qint64 RecordsetState::AbsolutePosition()
{
    Live();
    if (!HasCurrent() || currentDeleted)
        return -1;
    // The number counts from the first row, so the head must be listed; ListBefore moves pos
    // along, hence pos is read afterwards.
    if (headUnlisted)
        ListBefore(-1);
    qsizetype position = pos;
    for (qsizetype i = 0; deletedHere > 0 && i < pos; ++i)
        position -= Deleted(i) ? 1 : 0;
    return position;
}

} // namespace platform::db
