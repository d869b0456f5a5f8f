// The lines of the template and project editor, without widgets: rows of 15 text columns as the
// editor's grid shows them (row 1 is the first line), each with its rubric, and the line groups that
// decide where a new line goes.
#pragma once

#include "fees/note/feenote.h"

#include <QString>
#include <QStringList>

#include <array>
#include <initializer_list>
#include <vector>

namespace kvb {

// The editor's columns. Column 7 is the minimum in a template, the line total in a project.
enum class CanCol : int {
    Num = 0, // line number, two digits
    Compte,
    Nature,
    Qte,   // quantity or base
    Tarif, // tariff variable or article label
    Serie, // series, or the article number under the new tariffs
    Prix,  // coefficient or price
    Col7,  // template: minimum; project: total
    Ori,   // the line's text as read or last saved
    Modif, // "MODIF" edited since reading, "NL" new
    Minimum,
    Neuf,
    Nego,
    Type,
    AddedAt, // the row count when the line was added or duplicated
};
constexpr int kCanColCount = 15;

// The five rubrics, as the colour of a line's first column shows them.
enum CanRubric : int {
    RubricNone = 0,
    RubricTresor = 1,   // "VERSE AU TRESOR"
    RubricForfait = 2,  // "EMOL. ET DEB. FORFAIT."
    RubricEmol = 3,     // "EMOLUMENTS"
    RubricArticle4 = 4, // "ARTICLE 4"
    RubricTva = 5,      // "TVA"
};

enum class CanevasKind { Template, Project };

// The account begins with one of the roots.
bool CanAccountStarts(const QString& account, std::initializer_list<const char*> roots);

class CanevasGrid {
public:
    int RowCount() const { return static_cast<int>(rows_.size()); }
    QString Cell(int row, CanCol col) const;
    void SetCell(int row, CanCol col, const QString& text);
    int Rubric(int row) const;
    void SetRubric(int row, int rubric);
    // A blank line inserted before row (RowCount() + 1 appends); its row.
    int InsertRow(int row);
    void RemoveRow(int row);
    void SwapRows(int a, int b);
    // No line, the groups back to their first row, no deleted line.
    void Clear();

    // Where a line of the account goes and its rubric; the groups advance. The file name
    // ("REMCLI.CAN") places the accounts "708" of the two client-refund templates.
    FeeNote::Placement GetNewPos(const QString& account, const QString& fileName);
    // The groups replayed over the lines, top to bottom.
    void recalculeNEXT();
    // Column 0 of firstRow and below: the last two digits of the row number plus 100.
    void RenumLignes(int firstRow);

    // The texts (column 8) of the lines deleted since reading, for the audit of the next save.
    const QStringList& DeletedLines() const { return deleted_; }
    void AddDeletedLine(const QString& text) { deleted_.append(text); }
    void ClearDeletedLines() { deleted_.clear(); }

private:
    struct Row {
        std::array<QString, kCanColCount> cells;
        int rubric = RubricNone;
    };
    std::vector<Row> rows_;
    QStringList deleted_;
    // The fee note's own line groups: the editor places its lines by the same rule.
    FeeNote groups_;
    QString fileName_;
};

} // namespace kvb
