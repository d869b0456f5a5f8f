#include "fees/templateedit/grid/canevasediting.h"

#include "core/records/prefs/prefs.h"

#include <QDate>

namespace kvb {

namespace {

// One line further in the direction while on a capping line, staying inside the grid.
int canevaseditingSkipCapping(const CanevasDocument& doc, int row, int step, int fallback)
{
    while (row >= 1 && row <= doc.grid.RowCount() && IsCappingLine(doc, row))
        row += step;
    return row >= 1 && row <= doc.grid.RowCount() ? row : fallback;
}

} // namespace

bool IsCappingLine(const CanevasDocument& doc, int row)
{
    return CanAccountStarts(doc.grid.Cell(row, CanCol::Compte), {"7062019", "706129"});
}

bool IsColumnShown(const CanevasDocument& doc, CanCol col)
{
    return !(col == CanCol::Serie && doc.Millesime() != 0);
}

std::pair<int, int> EditRange(const CanevasDocument& doc, int row)
{
    if (doc.kind == CanevasKind::Project)
        return {int(CanCol::Nature), int(CanCol::Prix)};
    if (doc.Millesime() != 0 && CanAccountStarts(doc.grid.Cell(row, CanCol::Compte), {"7061", "7062"}))
        return {int(CanCol::Compte), int(CanCol::Tarif)};
    return {int(CanCol::Compte), int(CanCol::Col7)};
}

QString GetDateProjet(const CanevasDocument& doc)
{
    const QString date = doc.HeaderValue(QStringLiteral("DATE")).trimmed();
    if (doc.kind == CanevasKind::Project && QDate::fromString(date, QStringLiteral("dd/MM/yyyy")).isValid())
        return date;
    return ReadPref(Pref::DateComptable);
}

bool ShowsArticleHelp(const CanevasDocument& doc, CanCell cell, const QString& text)
{
    return TypingClearsArticle(doc, cell) && text.isEmpty() && CanAccountStarts(doc.grid.Cell(cell.row, CanCol::Compte), {"7061", "7062"});
}

bool TypingClearsArticle(const CanevasDocument& doc, CanCell cell)
{
    return doc.kind == CanevasKind::Template && doc.Millesime() != 0 && cell.col == int(CanCol::Tarif);
}

CanCell NextEditCell(const CanevasDocument& doc, CanCell cell, CanEditKey key)
{
    const int last = doc.grid.RowCount();
    CanCell next = cell;
    switch (key) {
    case CanEditKey::Down:
        next.row = canevaseditingSkipCapping(doc, std::min(cell.row + 1, last), 1, cell.row);
        break;
    case CanEditKey::Up:
        next.row = canevaseditingSkipCapping(doc, std::max(cell.row - 1, 1), -1, cell.row);
        break;
    case CanEditKey::Enter:
        if (cell.col + 1 <= EditRange(doc, cell.row).second) {
            next.col = cell.col + 1;
        } else if (cell.row < last) {
            const int row = canevaseditingSkipCapping(doc, cell.row + 1, 1, cell.row);
            if (row != cell.row)
                next = {row, EditRange(doc, row).first};
        }
        while (!IsColumnShown(doc, CanCol(next.col)) && next.col < EditRange(doc, next.row).second)
            ++next.col;
        break;
    case CanEditKey::ShiftTab:
        if (cell.col - 1 >= EditRange(doc, cell.row).first) {
            next.col = cell.col - 1;
        } else if (cell.row > 1) {
            const int row = canevaseditingSkipCapping(doc, cell.row - 1, -1, cell.row);
            if (row != cell.row)
                next = {row, EditRange(doc, row).second};
        }
        while (!IsColumnShown(doc, CanCol(next.col)) && next.col > EditRange(doc, next.row).first)
            --next.col;
        break;
    }
    return next;
}

} // namespace kvb
