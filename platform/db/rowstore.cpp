/*
 * Keeps rows as a grid of fixed-size cells, with text and blob bytes in one shared buffer that
 * cells refer to by offset. Every column takes a cell even when it was not read, so the cell of a
 * value is simply row * width_ + column. Reset sets that width and must precede the appends; a
 * mask only decides whether a cell is filled from the statement or marked kNotRead.
 */
#include "platform/db/rowstore.h"

#include <sqlite3.h>

namespace platform::db {

void RowStore::Reset(int width)
{
    width_ = width;
    cells_.clear();
    bytes_.clear();
}

RowStore::Cell RowStore::ReadCell(sqlite3_stmt* statement, int column)
{
    Cell cell;
    cell.size = 0;
    cell.kind = sqlite3_column_type(statement, column);
    switch (cell.kind) {
    case SQLITE_INTEGER:
        cell.integer = sqlite3_column_int64(statement, column);
        break;
    case SQLITE_FLOAT:
        cell.real = sqlite3_column_double(statement, column);
        break;
    case SQLITE_TEXT:
    case SQLITE_BLOB: {
        // The value is fetched before its size is asked for, as SQLite advises, since fetching may
        // convert it. SQLite's pointer lasts only until the statement moves on, hence the copy
        // into bytes_.
        const char* data = cell.kind == SQLITE_TEXT
                               ? reinterpret_cast<const char*>(sqlite3_column_text(statement, column))
                               : static_cast<const char*>(sqlite3_column_blob(statement, column));
        cell.size = sqlite3_column_bytes(statement, column);
        cell.offset = qsizetype(bytes_.size());
        bytes_.insert(bytes_.end(), data, data + cell.size);
        break;
    }
    default:
        cell.integer = 0;
        break;
    }
    return cell;
}

void RowStore::Append(sqlite3_stmt* statement, int first, const std::vector<char>* mask)
{
    for (int column = 0; column < width_; ++column) {
        // The statement still selects the masked-out columns here, so the source stays at first +
        // column whatever the mask says.
        if (mask && !(*mask)[size_t(column)])
            cells_.push_back(NotRead());
        else
            cells_.push_back(ReadCell(statement, first + column));
    }
}

void RowStore::AppendPacked(sqlite3_stmt* statement, int first, const std::vector<char>& mask)
{
    int source = first;
    // source advances only for marked columns. With first 1 and mask {1, 0, 1}, columns 0 and 2
    // come from statement columns 1 and 2.
    for (int column = 0; column < width_; ++column)
        cells_.push_back(mask[size_t(column)] ? ReadCell(statement, source++) : NotRead());
}

void RowStore::AppendFrom(const RowStore& other, qsizetype row)
{
    for (int column = 0; column < width_; ++column) {
        // The same width_ is used to index the other store, so the two must agree; unread cells
        // are carried over as unread.
        Cell cell = other.cells_[size_t(row * width_ + column)];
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
    cells_.insert(cells_.end(), size_t(width_), cell);
}

RawValue RowStore::Value(qsizetype row, int column) const
{
    const Cell& cell = cells_[size_t(row * width_ + column)];
    RawValue value;
    // An unread cell passes through here with kind kNotRead and no value, distinct from
    // SQLITE_NULL.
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
        // The bytes are not copied: appending to the store, Set or Reset can leave this pointer
        // dangling.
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
    // A cell that was kNotRead takes the value like any other and counts as read from then on.
    Cell& cell = cells_[size_t(row * width_ + column)];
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
    // Replacement bytes are appended, never written over the old ones, which may be shorter; the
    // old bytes are reclaimed only by Reset.
    cell.offset = qsizetype(bytes_.size());
    cell.size = int(bytes.size());
    bytes_.insert(bytes_.end(), bytes.constData(), bytes.constData() + bytes.size());
}

} // namespace platform::db
