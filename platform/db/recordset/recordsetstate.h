// The inside of a Recordset, shared by its handles and fields. Its parts are implemented in
// recordset_open.cpp (opening, columns), recordset_rows.cpp (positions and moves),
// recordset_read.cpp (reading rows), recordset_find.cpp, recordset_seek.cpp and
// recordset_edit.cpp.
//
// Rows are "keyed" for a table-type recordset and a dynaset of one table: the rowids are kept
// in the recordset's order and values are read by rowid when a row is reached (a read-ahead
// block serves a scan, and is dropped once old or once this connection wrote); only the
// columns asked for so far are read. When the rows follow the rowid and no condition picks
// them, the rowids too are listed as the rows are reached, as Jet fills a dynaset; a table-type
// recordset that jumps beyond them (Seek, a bookmark) starts the listing again at the row it lands
// on, so finding a row is one indexed look whatever the table's size. A dynaset over an inner
// join whose columns are fields of its tables, each table once, is keyed by the rowids of its
// tables: they are listed at open, the values read by those rowids as the rows are reached. Other
// recordsets keep copies of their rows; a one-table dynaset with computed columns keeps
// copies with their rowids, so it can still be updated.
#pragma once

#include "platform/db/values/daoconstants.h"
#include "platform/db/files/databasestate.h"
#include "platform/db/recordset/editedrow.h"
#include "platform/db/recordset/resultcolumns.h"
#include "platform/db/recordset/rowstore.h"
#include "platform/db/tabledefs/schema.h"

#include <QAnyStringView>
#include <QHash>
#include <array>
#include <chrono>
#include <memory>
#include <vector>

namespace platform::db {

// def.name is the recordset's name of the field; a computed column (typed false) reads each
// value by its stored kind.
struct RecordsetColumn : ResultColumn {
    int tableField = -1;      // the field written by Update, -1 when the column cannot be written
    uint nameKey = 0;         // hash of the folded name, for lookups without allocation
    bool indexed = false;     // an index of the table uses the field
    bool nullRefused = false; // a primary or "disallow null" index uses it
};

// What opening a query works out from its text, its open mode and the definitions: the SQL it
// runs and its columns, the same for every recordset of that text while the definitions stand.
struct QueryShape {
    quint64 catalogEpoch = 0;
    int type = dbOpenDynaset;   // a pass-through text opens as a snapshot
    TableSchemaPtr single;      // the one table of a simple SELECT
    QByteArray ordered;         // the text with the order Jet gives it
    QByteArray query;           // one-table dynaset: the ordered text with the rowid first
    QByteArray joinKeys;        // keyed join: the listing of each table's rowid
    QStringList joinTables;
    bool plainScan = false;     // every row of the table, in rowid order
    bool namesDistinct = false; // every column can be named in a query around it
    std::vector<RecordsetColumn> columns;
    QHash<uint, int> columnKeys; // each name key's first column
};

enum class FindKind { First, Last, Next, Previous };

struct RecordsetState : std::enable_shared_from_this<RecordsetState> {
    static constexpr qint64 kDeletedKey = INT64_MIN;

    std::shared_ptr<DatabaseState> db;
    QString name;
    int type = dbOpenDynaset;
    int options = 0;
    bool closed = false;

    std::vector<RecordsetColumn> columns;
    QHash<uint, int> columnKeys; // each name key's first column, for ColumnIndex
    // ColumnIndex's last answers by the address of the name asked (a literal, most often), with
    // a copy of a short name's bytes: the text at that address is checked without decoding it.
    struct NameHit {
        const void* data = nullptr;
        int column = -1;
        int bytes = -1; // how many of text are the name's; -1 when it is too long to be kept
        int encoding = 0;
        std::array<char, 32> text{};
    };
    mutable std::array<NameHit, 256> nameHits{}; // room for the many names a wide row is read by
    TableSchemaPtr table; // the table Update writes to; null for a read-only recordset
    bool writable = false;

    // The query that lists the rows: with the rowid first when withKeys, the rowid alone when keyed.
    QByteArray sql;
    QList<Variant> parameters;
    bool withKeys = false;
    bool keyed = false;
    QByteArray readByKeySql; // one row by rowid
    QByteArray readRangeSql; // rows of a rowid range
    QByteArray insertSql;    // AddNew's row, made when first needed
    // Keyed dynaset: the query with the rowid first (kvb_rowid) and every column by its name,
    // for listing keys with the values of columns already known to be wanted; empty when the
    // names cannot be told apart.
    QByteArray rowsQuery;

    std::vector<qint64> keys;    // rowids in order (kDeletedKey for a row deleted here)
    // Keyed join: the tables of the join; a row's key is its place in the listing, and
    // joinKeys holds its rowid in each table (joinTables.size() a row).
    QStringList joinTables;
    std::vector<qint64> joinKeys;
    bool lazy = false;           // keys listed as the rows are reached, in rowid order
    bool complete = true;        // every rowid of the rows is in keys
    qint64 lastKey = INT64_MIN;  // lazy: the highest rowid listed
    QByteArray continueSql;      // lazy: the next rows after a rowid
    QByteArray remainingKeysSql; // lazy: every rowid after a rowid
    QByteArray listUpToSql;      // lazy: the rowids after a rowid up to another
    QByteArray listBeforeSql;    // lazy: the rowids before a rowid, nearest first
    bool headUnlisted = false;   // lazy table-type: rows before keys[0] are listed when reached
    std::vector<char> wanted;    // keyed: the columns read with the rows
    RowStore copies;             // copies: every row
    QHash<qint64, qsizetype> positions;
    bool positionsValid = false;
    bool keysStale = false; // table-type: rows added here, the order is read again when needed
    qint64 keysDataVersion = -1;
    quint64 keysGeneration = 0;

    // Keyed rows read ahead: keys[blockFirst + i] is blockKeys[i], its values row blockRows[i]
    // of block (-1: gone).
    RowStore block;
    qsizetype blockFirst = -1;
    std::vector<qint64> blockKeys;
    std::vector<int> blockRows;
    quint64 blockGeneration = 0;
    std::chrono::steady_clock::time_point blockTime;
    qsizetype scanBlock = 0; // rows read at once, growing while a scan goes on
    unsigned blockUses = 0;

    // Position: pos is -1 before the first row, Size() after the last.
    qsizetype pos = -1;
    bool bof = true;
    bool eof = true;
    bool currentDeleted = false;
    int currentRow = -1; // keyed: row of block holding the current values; -1 not read yet
    qsizetype visitedEnd = 0;
    bool visitedAll = false;
    qsizetype deletedHere = 0;
    qsizetype addedHere = 0;

    int editMode = dbEditNone;
    std::vector<int> requiredElsewhere; // required fields of the table the recordset does not show
    int counterColumn = -1;
    qint64 counterNext = 0; // the next counter while this connection holds the file
    quint64 counterGeneration = UINT64_MAX;
    QByteArray counterTable;  // the table's name as the open lock keeps its counters
    QByteArray counterMaxSql; // the highest counter stored
    std::vector<Variant> buffer;
    std::vector<QByteArray> boundTexts; // the texts of an insert in UTF-8, kept for the next one
    std::vector<char> dirty;
    qint64 editKey = 0;
    EditedRow editedRow; // Edit's lock and the row as Edit found it
    QByteArray lastModified;
    bool noMatch = false;

    // Table-type: the Jet index the rows follow, its columns, and Seek's statements by
    // comparison and number of keys.
    QString indexName;
    QList<IndexColumn> order;
    QHash<int, QByteArray> seekSql;

    // The last criteria translated by Find, kept for FindNext loops.
    QString findCriteria;
    QString findExpression;

    // recordset_open.cpp
    static std::shared_ptr<RecordsetState> OpenTable(const std::shared_ptr<DatabaseState>& db,
                                                     const TableSchemaPtr& table, int options);
    static std::shared_ptr<RecordsetState> OpenQuery(const std::shared_ptr<DatabaseState>& db, const QString& source,
                                                     int type, const QList<Variant>& parameters, int options);
    void Load(); // runs sql: keys and first block, or copies
    // Keyed dynaset: lists the keys with the values of the columns the last recordset of the
    // same text read, kept as the first block; false when none are known.
    bool ListKeysWithValues();
    void SetColumnsFromTable();
    void PrepareWrites(); // what Update checks, worked out once
    int ColumnIndex(QAnyStringView field) const;
    int Column(QAnyStringView field) const; // 3265 when missing
    void Close();

    // recordset_rows.cpp
    Connection& Live() const;
    // The rows listed so far (all of them unless lazy).
    qsizetype Size() const { return keyed || withKeys ? qsizetype(keys.size()) : copies.rows(); }
    bool Deleted(qsizetype position) const;
    bool HasCurrent() const { return pos >= 0 && pos < Size() && !bof && !eof; }
    void CheckCurrent() const; // 3021 without a current row, 3167 on a deleted one
    void LeaveEdit();
    // Skips deleted rows in that direction. A scan reads the rows ahead in one go; a jump
    // (Find, bookmark, absolute position) reads the one row it lands on.
    void MoveTo(qsizetype position, int direction, bool scan = true);
    // MoveTo without reading the row's values; false when it lands before or after the rows.
    bool LandAt(qsizetype position, int direction);
    void MoveFirst();
    void MoveLast();
    void MoveBy(qint64 rows);
    void SetPositionByKey(qint64 key);
    qsizetype PositionOf(qint64 key);
    // Lazy rows follow the rowid: a key is found by halving the rowids listed up to it.
    qsizetype SortedPositionOf(qint64 key);
    // Table-type: reads the order again when rows may have come, gone or moved since.
    void EnsureKeysCurrent();
    QByteArray BookmarkOf(qsizetype position) const;
    qint64 RecordCount();
    qint64 AbsolutePosition();

    // recordset_read.cpp
    // Lazy: lists rows up to position when there are; a position before the rows listed lists
    // them and moves by as many as it listed.
    void EnsureListed(qsizetype& position);
    // Lazy table-type: the rows listed start again at a row reached by a jump (Seek, bookmark).
    void ListFrom(qint64 key);
    qsizetype ListBefore(qsizetype count); // the rows listed; count -1: all of them
    qint64 firstKey() const;
    void ListAll();
    void ListUpTo(qint64 key); // lazy: lists the rowids up to key
    void ListMore(qsizetype count);
    void RereadCurrent();
    RawValue CurrentValue(int column);
    Variant FieldValue(int column);
    void FetchBlock(qsizetype position, int direction);
    void FetchKeys(const std::vector<qint64>& wanted, qsizetype first);
    bool BlockHolds(qsizetype position) const;
    // The rows read ahead are recent and this connection wrote nothing since.
    bool BlockFresh() const;
    // Makes a row already read (by Seek or Find) the current one, at its position.
    void LandOn(qsizetype position, RowStore&& row);
    void UseBlockRow(qsizetype position, int direction, bool scan);
    // The statements that read keyed rows, for the columns wanted so far.
    void SetReadStatements();
    void Want(int column);
    QByteArray WantedColumns(bool whole = false) const; // "rowid, …" for the wanted columns, or for all

    // recordset_find.cpp
    void Find(FindKind kind, const QString& criteria, const QList<Variant>& parameters);
    qsizetype FindByWalking(const QByteArray& select, const QList<Variant>& parameters, qsizetype start, int direction);
    qsizetype FindInCopies(const QByteArray& expression, const QList<Variant>& parameters, qsizetype start,
                           int direction);

    // recordset_seek.cpp
    void SetIndex(const QString& index);
    void Seek(const QString& comparison, const QList<Variant>& keyValues);

    // recordset_edit.cpp
    void Edit();
    void AddNew();
    void SetField(int column, const Variant& value);
    void Update();
    bool CheckBeforeWrite(bool adding) const; // Jet's checks; whether an indexed field changes
    qint64 InsertRow();
    void UpdateRow();
    // The counter AddNew gives, at least atLeast and never one given to another post.
    qint64 ReserveCounter(qint64 atLeast);
    qint64 NextCounterStored(); // max + 1 of the counter field
    bool CounterTaken();        // the counter in the buffer is already a row's
    void CancelUpdate();
    void Delete();
};

// SQL text pieces shared by the recordset's parts.
QByteArray RecordsetOrderBy(const QList<IndexColumn>& order, bool reverse);
// The hash of a name folded for case-insensitive lookup.
uint RecordsetNameKey(QAnyStringView name);
// Each name key's first column.
QHash<uint, int> RecordsetColumnKeys(const std::vector<RecordsetColumn>& columns);

} // namespace platform::db
