// The editor of one model entry (DModele) as a model: its rows of four cells, the cell being
// edited with its text, the checks a cell passes when it closes, the buttons, the periodicity
// and its alert boxes. Messages go through the dialog service; the window shows the model.
#pragma once

#include "entry/models/modeldata.h"

#include <QString>
#include <array>
#include <functional>
#include <vector>

namespace kvb {

// Columns of the grid (column 0 is hidden).
namespace modelcol {
constexpr int Journal = 1;
constexpr int Account = 2;
constexpr int Amount = 3;
constexpr int Label = 4;
} // namespace modelcol

// Text2 boxes by index, as the dialog names them.
namespace alertbox {
constexpr int Date1 = 0;     // quarterly dates
constexpr int Day1 = 1;      // monthly and twice-monthly days
constexpr int Day2 = 2;
constexpr int Date2 = 3;
constexpr int Date3 = 4;
constexpr int Date4 = 5;
constexpr int LastUse = 6;   // DTUTILSYS
constexpr int AnnualDate = 9;
} // namespace alertbox

// The alert boxes' checks, on leaving them. A day of the month 1-30 is written on two digits,
// anything else emptied, never refused.
QString ValidAlertDay(const QString& text);
// A date "JJ/MM" ("-" and "." read as "/") in the given year, written "DD/MM"; empty accepted.
// False (the text emptied) with the message otherwise.
bool ValidAlertDate(QString& text, int year, QString& message);
// The date of last use, completed from the accounting date; empty accepted.
bool ValidLastUse(QString& text, QString& message);

class ModelEditor {
public:
    static constexpr size_t MaxLines = 50;

    enum Button { AddLine = 0, InsertLine = 1, Ok = 2, Cancel = 3, DeleteLine = 4 };

    // The account search (FindCpt): NUM, 0 given up, below 0 none. Empty: the exact code only.
    std::function<qint32(const QString& text)> findCpt;
    // The name of a new model ("" when cancelled).
    std::function<QString()> askName;

    // DModele.init: the model num (-1 a new one) under the caption; one empty row follows its
    // lines. The editor opens on row 1, "Jl", when the model has no line.
    void Init(const QString& caption, qint32 num);

    const QString& Caption() const { return caption_; }
    qint32 Num() const { return num_; }
    const std::vector<ModelLine>& Rows() const { return rows_; }
    QString Cell(size_t row, int column) const;
    size_t Row() const { return row_; }      // 0 = the first line
    int Column() const { return column_; }

    // The cell editor (Text1).
    bool EditorOpen() const { return editorOpen_; }
    const QString& EditorText() const { return editorText_; }
    void SetEditorText(const QString& text) { editorText_ = text; }
    int EditorMaxLength() const;
    void OpenCell(size_t row, int column);
    // EditClose1: the cell's check; true when the cell took the text (or nothing was open).
    bool CloseCell();
    // Enter or Tab (forward) and Shift+Tab or Escape (backward) in the editor.
    void Next();
    void Previous();

    // Command1.
    void Command(int index);
    int RetVal() const { return retVal_; }
    bool Hidden() const { return hidden_; }

    // Periodicity (Combo2), weekday (Combo3) and the Text2 boxes.
    int periodicite = 0;
    int iJourAlerte = 0;
    std::array<QString, 10> text2;

private:
    bool closeJournal(QString& text);
    bool closeAccount(QString& text);
    bool closeAmount(QString& text) const;
    QString& cell(size_t row, int column);
    void save();

    QString caption_;
    qint32 num_ = -1;
    std::vector<ModelLine> rows_;
    size_t row_ = 0;
    int column_ = modelcol::Journal;
    bool editorOpen_ = false;
    QString editorText_;
    int retVal_ = 0;
    bool hidden_ = false;
};

} // namespace kvb
