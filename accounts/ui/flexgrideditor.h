// A text box opened over the current cell of a list of the account window (the oppositions, the
// co-owners): opening it, closing it with the check of its column, the keys that move it from cell
// to cell, the clicks on the grid, and adding and removing rows. Rows and columns are counted as
// the window counts them: row 1 is the first data row, 0 none; column 0 is hidden.
#pragma once

#include "platform/ui/controlarray.h"

#include <QLineEdit>
#include <QObject>
#include <QPushButton>
#include <QTableWidget>

namespace kvb {

class FCpt;

class FlexGridEditor : public QObject {
    Q_OBJECT
public:
    FlexGridEditor(FCpt& window, QTableWidget& grid, const QString& editorName, int lastColumn);

    QLineEdit* Editor() const { return editor_; }
    int currentCol = 0;
    int currentRow = 0;

    // No cell current and the editor hidden, as the loading of an account leaves the list.
    void Reset();
    // Opens the editor over the current cell; hides it when none is current.
    void EditOpen();
    // Checks the editor's text and puts it into its cell: true when closed (or none was open),
    // false when it stays open on a refused value.
    bool EditClose();
    // Enter or Tab (forward) and Shift+Tab or Escape (back), as typed in the editor.
    void MoveForward();
    void MoveBack();
    // A click on the cell (row, col) of the grid, counted from 1.
    void GridClick(int row, int col);
    // The data rows.
    int DataRows() const { return grid_.rowCount(); }
    // The text of cell (row, col), counted from 1 for the rows.
    QString Cell(int row, int col) const;
    void SetCell(int row, int col, const QString& text);

protected:
    // The check of the editor's text for the current cell: false keeps the editor open. A check
    // that removes the current row answers false after hiding the editor.
    virtual bool CheckCell(QString& text) = 0;
    // Enter or Tab in a cell the editor leaves open, empty, on the same cell.
    virtual bool StaysOnEmpty(int /*col*/) const { return false; }
    // The editor opened on column col, or closed (0).
    virtual void Opened(int /*col*/) {}
    // Appends a row as the list's "Ajouter" does and opens the editor on it.
    virtual void AddRow() = 0;
    // Removes the current row as the list's "Supprimer" does.
    void RemoveCurrentRow();
    void InsertRowAt(int row);
    // The empty row inserted at row becomes current, aligned, and the editor opens on its first cell.
    void OpenNewRow(int row, int rightColumn);
    void MarkModified();
    // The editor's cell alignment: right for the amount or share column.
    void AlignRow(int row, int rightColumn);
    bool eventFilter(QObject* watched, QEvent* event) override;

    FCpt& window_;
    QTableWidget& grid_;
    QLineEdit* editor_;

private:
    void moveTo(int row, int col);
    bool keyPressed(QKeyEvent* event);

    int lastColumn_;
    bool editing_ = false; // gFocus: the editor holds the focus the user gave it
    bool closing_ = false;
};

} // namespace kvb
