// Rows as SQLite hands them over, kept raw (numbers as numbers, texts as their UTF-8 bytes)
// until a field is asked for: a recordset's copies and read-ahead cost one copy per value,
// and no Qt string is built for a value nobody reads.
#pragma once

#include "platform/db/values.h"

#include <vector>

struct sqlite3_stmt;

namespace platform::db {

class RowStore {
public:
    void Reset(int width);
    qsizetype rows() const { return width_ ? qsizetype(cells_.size()) / width_ : 0; }
    int width() const { return width_; }

    // A value a keyed recordset has not read yet (its column was not asked for).
    static constexpr int kNotRead = 0;

    // Appends one row from columns [first, first + width) of a statement on a row; with a
    // mask, only the columns it marks are copied, the others are kNotRead.
    void Append(sqlite3_stmt* statement, int first, const std::vector<char>* mask = nullptr);
    // Appends one row from a statement that selects only the columns the mask marks, in order.
    void AppendPacked(sqlite3_stmt* statement, int first, const std::vector<char>& mask);
    // Appends a copy of a row of another store of the same width.
    void AppendFrom(const RowStore& other, qsizetype row);
    // Appends a row of Nulls, to be filled by Set.
    void AppendEmpty();
    RawValue Value(qsizetype row, int column) const;
    // Replaces one value with what a field of that type stores for v (after an Update).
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
    static Cell NotRead()
    {
        Cell cell;
        cell.kind = kNotRead;
        cell.size = 0;
        cell.integer = 0;
        return cell;
    }

    int width_ = 0;
    std::vector<Cell> cells_;
    std::vector<char> bytes_;
};

} // namespace platform::db
