// Rows as SQLite hands them over, kept raw (numbers as numbers, texts as their UTF-8 bytes)
// until a field is asked for: a recordset's copies and read-ahead cost one copy per value,
// and no Qt string is built for a value nobody reads. A keyed recordset's store keeps only the
// columns read so far, so a block of many rows of a wide table stays small.
#pragma once

#include "platform/db/values/values.h"

#include <vector>

struct sqlite3_stmt;

namespace platform::db {

class RowStore {
public:
    // A store of every column.
    void Reset(int width);
    // A store of the columns the mask marks; the others read as kNotRead.
    void Reset(const std::vector<char>& kept);
    qsizetype rows() const { return stride_ ? qsizetype(cells_.size()) / stride_ : 0; }
    int width() const { return width_; }

    // A value a keyed recordset has not read yet (its column was not asked for).
    static constexpr int kNotRead = 0;

    // Appends one row from columns [first, first + width) of a statement on a row (a store of
    // every column).
    void Append(sqlite3_stmt* statement, int first);
    // Appends one row from a statement that selects only the columns the store keeps, in order.
    void AppendPacked(sqlite3_stmt* statement, int first);
    // Appends a copy of a row of another store keeping the same columns.
    void AppendFrom(const RowStore& other, qsizetype row);
    // Appends a row of Nulls, to be filled by Set.
    void AppendEmpty();
    RawValue Value(qsizetype row, int column) const;
    // Replaces one value with what a field of that type stores for v (after an Update); a
    // column the store does not keep stays unread, to be read from the file.
    void Set(qsizetype row, int column, const Variant& value);

private:
    struct Cell {
        int kind;
        int size;
        union {
            qint64 integer;
            double real;
            qsizetype offset;
        };
    };
    Cell ReadCell(sqlite3_stmt* statement, int column);
    void AppendCells(sqlite3_stmt* statement, int first, int count);

    // The cell of a column within its row; -1 for a column not kept.
    int Slot(int column) const { return slots_.empty() ? column : slots_[size_t(column)]; }

    int width_ = 0;
    int stride_ = 0; // cells a row takes
    std::vector<int> slots_; // empty when every column is kept
    std::vector<Cell> cells_;
    std::vector<char> bytes_;
};

} // namespace platform::db
