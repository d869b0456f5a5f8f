// The cells of a grid window, apart from any screen: rows by columns of Variants, column
// captions, widths (twips) and locks, and the current cell. Windows keep their grid's content
// here and tests read and edit it directly; GridView shows it.
#pragma once

#include "platform/vb/variant/variant.h"

#include <QObject>
#include <QString>
#include <vector>

namespace platform::ui {

class GridModel : public QObject {
    Q_OBJECT
public:
    explicit GridModel(int cols = 0, QObject* parent = nullptr);

    int Rows() const { return static_cast<int>(cells_.size()); }
    int Cols() const { return static_cast<int>(columns_.size()); }
    // Adds empty rows or columns at the end, or drops the last ones.
    void SetRows(int rows);
    void SetCols(int cols);

    // Out-of-range positions raise error 381, as a grid's cell properties do.
    const Variant& Cell(int row, int col) const;
    void SetCell(int row, int col, const Variant& value);

    // values: the first cells of the new row (the others stay Empty); returns the new row.
    int AddRow(const std::vector<Variant>& values = {});
    // row may be Rows(), which adds at the end.
    void InsertRow(int row, const std::vector<Variant>& values = {});
    void RemoveRow(int row);
    // Removes every row; the columns stay.
    void Clear();

    QString ColumnCaption(int col) const;
    void SetColumnCaption(int col, const QString& caption);
    // 0: the view's own width.
    int ColumnWidth(int col) const;
    void SetColumnWidth(int col, int twips);
    bool ColumnLocked(int col) const;
    void SetColumnLocked(int col, bool locked);

    // The current cell, always inside the grid: Row() is -1 only while there is no row, Col()
    // only while there is no column. Inserting or removing rows before it keeps it on its row.
    int Row() const { return row_; }
    int Col() const { return col_; }
    void SetCurrent(int row, int col);
    void SetRow(int row) { SetCurrent(row, col_); }
    void SetCol(int col) { SetCurrent(row_, col); } // tests alone: the tests move the current cell as a click does

signals:
    void cellChanged(int row, int col);
    void rowsAboutToBeInserted(int first, int count);
    void rowsInserted(int first, int count);
    void rowsAboutToBeRemoved(int first, int count);
    void rowsRemoved(int first, int count);
    void columnsAboutToBeReset();
    void columnsReset();
    void columnChanged(int col); // caption, width or lock
    void currentChanged(int row, int col);

private:
    struct Column {
        QString caption;
        int width = 0;
        bool locked = false;
    };

    void checkCell(int row, int col) const;
    void checkRow(int row, int rowsAllowed) const;
    void checkCol(int col) const;
    std::vector<Variant> newRow(const std::vector<Variant>& values) const;
    void insertRows(int first, std::vector<std::vector<Variant>> rows);
    void removeRows(int first, int count);
    void moveCurrent(int row, int col);

    std::vector<Column> columns_;
    std::vector<std::vector<Variant>> cells_;
    int row_ = -1;
    int col_ = -1;
};

} // namespace platform::ui
