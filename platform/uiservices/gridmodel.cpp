/*
 * Keeps a grid's cells in step with its columns and announces changes by signals, so that a view
 * can follow. Positions are checked first and a bad one raises before anything changes. Row
 * changes then go through insertRows or removeRows, which set the edit between an about-to signal
 * and a done signal. Changes of shape end in moveCurrent, which keeps the current cell inside the
 * grid.
 */
#include "platform/uiservices/gridmodel.h"

#include "platform/uiservices/uierrors.h"
#include "platform/vb/variant/error.h"

#include <algorithm>

namespace platform::ui {

namespace {
[[noreturn]] void raiseBadGridIndex()
{
    Raise(err::InvalidPropertyArrayIndex, QStringLiteral("Indice de tableau de propriétés non valide"));
}
} // namespace

GridModel::GridModel(int cols, QObject* parent) : QObject(parent)
{
    // A new grid of 3 columns starts at row -1, column 0, as it has no row yet.
    SetCols(cols);
}

void GridModel::SetRows(int rows)
{
    if (rows < 0)
        raiseBadGridIndex();
    // Growing from 2 rows to 5 inserts three rows at 2 in one step, so listeners get a single pair
    // of signals.
    if (rows > Rows())
        insertRows(Rows(), std::vector<std::vector<Variant>>(rows - Rows(), newRow({})));
    else if (rows < Rows())
        removeRows(rows, Rows() - rows);
}

void GridModel::SetCols(int cols)
{
    if (cols < 0)
        raiseBadGridIndex();
    if (cols == Cols())
        return;
    emit columnsAboutToBeReset();
    columns_.resize(cols);
    // Each row must have one cell per column, because Cell checks the column against columns_ and
    // not against the row's own length.
    for (std::vector<Variant>& row : cells_)
        row.resize(cols);
    emit columnsReset();
    // Comes after columnsReset, so listeners know the new shape first. Going from 4 columns to 2
    // with column 3 current moves it to column 1.
    moveCurrent(row_, col_);
}

const Variant& GridModel::Cell(int row, int col) const
{
    checkCell(row, col);
    return cells_[row][col];
}

void GridModel::SetCell(int row, int col, const Variant& value)
{
    checkCell(row, col);
    if (cells_[row][col] == value)
        return;
    cells_[row][col] = value;
    emit cellChanged(row, col);
}

int GridModel::AddRow(const std::vector<Variant>& values)
{
    const int row = Rows();
    InsertRow(row, values);
    return row;
}

void GridModel::InsertRow(int row, const std::vector<Variant>& values)
{
    checkRow(row, Rows() + 1);
    std::vector<std::vector<Variant>> rows;
    // newRow raises on more values than columns before any signal is sent, so a refused row leaves
    // the grid as it was.
    rows.push_back(newRow(values));
    insertRows(row, std::move(rows));
}

void GridModel::RemoveRow(int row)
{
    checkRow(row, Rows());
    removeRows(row, 1);
}

void GridModel::Clear()
{
    if (Rows() > 0)
        removeRows(0, Rows());
}

QString GridModel::ColumnCaption(int col) const
{
    checkCol(col);
    return columns_[col].caption;
}

void GridModel::SetColumnCaption(int col, const QString& caption)
{
    checkCol(col);
    columns_[col].caption = caption;
    emit columnChanged(col);
}

int GridModel::ColumnWidth(int col) const
{
    checkCol(col);
    return columns_[col].width;
}

void GridModel::SetColumnWidth(int col, int twips)
{
    checkCol(col);
    columns_[col].width = twips;
    emit columnChanged(col);
}

bool GridModel::ColumnLocked(int col) const
{
    checkCol(col);
    return columns_[col].locked;
}

void GridModel::SetColumnLocked(int col, bool locked)
{
    checkCol(col);
    columns_[col].locked = locked;
    emit columnChanged(col);
}

void GridModel::SetCurrent(int row, int col)
{
    checkCell(row, col);
    moveCurrent(row, col);
}

void GridModel::checkCell(int row, int col) const
{
    checkRow(row, Rows());
    checkCol(col);
}

void GridModel::checkRow(int row, int rowsAllowed) const
{
    if (row < 0 || row >= rowsAllowed)
        raiseBadGridIndex();
}

void GridModel::checkCol(int col) const
{
    if (col < 0 || col >= Cols())
        raiseBadGridIndex();
}

std::vector<Variant> GridModel::newRow(const std::vector<Variant>& values) const
{
    if (values.size() > columns_.size())
        raiseBadGridIndex();
    std::vector<Variant> row(values);
    row.resize(columns_.size());
    return row;
}

void GridModel::insertRows(int first, std::vector<std::vector<Variant>> rows)
{
    const int count = static_cast<int>(rows.size());
    emit rowsAboutToBeInserted(first, count);
    cells_.insert(cells_.begin() + first, std::make_move_iterator(rows.begin()), std::make_move_iterator(rows.end()));
    emit rowsInserted(first, count);
    // With row 1 current, two rows inserted at 0 make it 3, while rows inserted at 2 leave it at
    // 1. The first rows of an empty grid turn -1 into 0.
    moveCurrent(row_ >= first ? row_ + count : std::max(row_, 0), col_);
}

// With row 5 current, removing rows 1 and 2 makes it 3. When the current row is the last and is
// removed, moveCurrent pulls it back to the new last row, or to -1 if none is left.
void GridModel::removeRows(int first, int count)
{
    emit rowsAboutToBeRemoved(first, count);
    cells_.erase(cells_.begin() + first, cells_.begin() + first + count);
    emit rowsRemoved(first, count);
    // The current row follows its row, or stays at its place when it was removed.
    moveCurrent(row_ >= first + count ? row_ - count : row_, col_);
}

void GridModel::moveCurrent(int row, int col)
{
    // Kept inside the grid: -1 only when there is no row (no column) at all.
    row = Rows() == 0 ? -1 : std::clamp(row, 0, Rows() - 1);
    // The empty case is handled apart because std::clamp requires a low bound that is not above
    // the high one.
    col = Cols() == 0 ? -1 : std::clamp(col, 0, Cols() - 1);
    if (row == row_ && col == col_)
        return;
    row_ = row;
    col_ = col;
    emit currentChanged(row_, col_);
}

} // namespace platform::ui
