/*
 * Keeps rows in two flat arrays: fixed-size cells laid out row after row, and one byte buffer that
 * text and blob cells point into by offset. Reset decides which columns get a cell, and must come
 * before rows are appended because it fixes the stride used to find them. Appending copies values
 * out of the SQLite statement or another store, and Value hands them back without copying the
 * bytes.
 */
#include "platform/db/recordset/rowstore.h"

#include <sqlite3.h>

namespace platform::db {

void RowStore::Reset(int width)
{
    width_ = width;
    stride_ = width;
    slots_.clear();
    cells_.clear();
    bytes_.clear();
}

void RowStore::Reset(const std::vector<char>& kept)
{
    // The mask {1, 0, 1} gives width 3, stride 2 and slots {0, -1, 1}: column 2 is found in the
    // second cell of its row.
    width_ = int(kept.size());
    stride_ = 0;
    slots_.assign(kept.size(), -1);
    for (size_t column = 0; column < kept.size(); ++column) {
        if (kept[column])
            slots_[column] = stride_++;
    }
    cells_.clear();
    bytes_.clear();
}

RowStore::Cell RowStore::ReadCell(sqlite3_stmt* statement, int column)
{
    const RawValue raw = ReadColumn(statement, column);
    Cell cell;
    cell.kind = raw.kind;
    cell.size = raw.size;
    switch (cell.kind) {
    case SQLITE_INTEGER:
        cell.integer = raw.integer;
        break;
    case SQLITE_FLOAT:
        cell.real = raw.real;
        break;
    case SQLITE_TEXT:
    case SQLITE_BLOB:
        // An offset is kept rather than a pointer because bytes_ may move as it grows.
        cell.offset = qsizetype(bytes_.size());
        bytes_.insert(bytes_.end(), raw.bytes, raw.bytes + raw.size);
        break;
    default:
        cell.integer = 0;
        break;
    }
    return cell;
}

void RowStore::AppendCells(sqlite3_stmt* statement, int first, int count)
{
    // A store given a second row is being filled row after row: room for a block of rows at
    // once, rather than growing from one row's cells (a store of one row stays one row).
    constexpr size_t kFirstRows = 64;
    // The size equals count just as the second row arrives. With 5 cells a row this reserves 320
    // cells and 2560 bytes; a store reset after use keeps its capacity and skips this.
    if (cells_.size() == size_t(count) && cells_.capacity() < size_t(count) * kFirstRows) {
        cells_.reserve(size_t(count) * kFirstRows);
        bytes_.reserve(size_t(count) * kFirstRows * 8);
    }
    for (int cell = 0; cell < count; ++cell)
        cells_.push_back(ReadCell(statement, first + cell));
}

void RowStore::Append(sqlite3_stmt* statement, int first)
{
    AppendCells(statement, first, width_);
}

void RowStore::AppendPacked(sqlite3_stmt* statement, int first)
{
    // The statement's columns are already the kept ones side by side, so stride_ of them are read,
    // not width_.
    AppendCells(statement, first, stride_);
}

void RowStore::AppendFrom(const RowStore& other, qsizetype row)
{
    // Cells are copied slot by slot without comparing masks, so both stores must have been reset
    // for the same columns.
    for (int slot = 0; slot < stride_; ++slot) {
        Cell cell = other.cells_[size_t(row * stride_ + slot)];
        if (cell.kind == SQLITE_TEXT || cell.kind == SQLITE_BLOB) {
            const char* data = other.bytes_.data() + cell.offset;
            cell.offset = qsizetype(bytes_.size());
            bytes_.insert(bytes_.end(), data, data + cell.size);
        }
        cells_.push_back(cell);
    }
}

void RowStore::AppendEmpty()
{
    Cell cell;
    cell.kind = SQLITE_NULL;
    cell.size = 0;
    cell.integer = 0;
    cells_.insert(cells_.end(), size_t(stride_), cell);
}

RawValue RowStore::Value(qsizetype row, int column) const
{
    const int slot = Slot(column);
    // kNotRead is 0, which is none of SQLite's type codes (1 to 5), so the caller can tell an
    // unread column from a Null.
    if (slot < 0) {
        RawValue notRead;
        notRead.kind = kNotRead;
        return notRead;
    }
    const Cell& cell = cells_[size_t(row * stride_ + slot)];
    RawValue value;
    value.kind = cell.kind;
    switch (cell.kind) {
    case SQLITE_INTEGER:
        value.integer = cell.integer;
        break;
    case SQLITE_FLOAT:
        value.real = cell.real;
        break;
    case SQLITE_TEXT:
    case SQLITE_BLOB:
        // This points into the store itself: a later append, Set or Reset can invalidate it.
        value.bytes = bytes_.data() + cell.offset;
        value.size = cell.size;
        break;
    default:
        break;
    }
    return value;
}

void RowStore::Set(qsizetype row, int column, const Variant& value)
{
    const int slot = Slot(column);
    if (slot < 0)
        return;
    Cell& cell = cells_[size_t(row * stride_ + slot)];
    // Cleared first so that a Null or a number does not keep the length of the text it replaces.
    cell.size = 0;
    QByteArray bytes;
    switch (value.type()) {
    case VbType::Empty:
    case VbType::Null:
        cell.kind = SQLITE_NULL;
        return;
    case VbType::String:
        cell.kind = SQLITE_TEXT;
        bytes = value.text().toUtf8();
        break;
    case VbType::ByteArray:
        cell.kind = SQLITE_BLOB;
        bytes = value.bytes();
        break;
    case VbType::Date: {
        char text[20];
        cell.kind = SQLITE_TEXT;
        bytes = QByteArray(text, FormatStorageDate(value.dateSerial(), text));
        break;
    }
    case VbType::Boolean:
    case VbType::Byte:
    case VbType::Integer:
    case VbType::Long:
        cell.kind = SQLITE_INTEGER;
        cell.integer = qint64(value.number());
        return;
    default:
        cell.kind = SQLITE_FLOAT;
        cell.real = value.number();
        return;
    }
    // New bytes go at the end and the cell is pointed at them; the old ones stay unused until
    // Reset, so other cells' offsets remain valid.
    cell.offset = qsizetype(bytes_.size());
    cell.size = int(bytes.size());
    bytes_.insert(bytes_.end(), bytes.constData(), bytes.constData() + bytes.size());
}

} // namespace platform::db
