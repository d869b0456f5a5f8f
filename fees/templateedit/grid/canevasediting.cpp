/*
 * Decides where the cell editor may open in the template and project grid and where each key takes
 * it. NextEditCell is the entry for the keys; it relies on EditRange for the first and last column
 * of a line, on IsColumnShown for hidden ones and on the capping test for lines to jump. Enter in
 * a project has its own path, which depends on the account, the article and the cells already
 * filled. These functions only read the document; moving the editor, storing and computing are
 * left to the caller.
 */
#include "fees/templateedit/grid/canevasediting.h"

#include "core/records/prefs/prefs.h"
#include "core/records/tariff/tariffarticlelists.h"
#include "platform/vb/variant/conversions.h"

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

bool canevaseditingEnterable(const CanevasDocument& doc, int row)
{
    // Reads the Serie cell as an article number, which it holds under the tariffs with a non-zero
    // Millesime; a blank cell gives article 0.
    return IsArticleSaisissable(int(platform::Val(doc.grid.Cell(row, CanCol::Serie))));
}

bool canevaseditingTariffLine(const CanevasDocument& doc, int row)
{
    return doc.Millesime() != 0 && CanAccountStarts(doc.grid.Cell(row, CanCol::Compte), {"7061", "7062"});
}

// Enter in a project: the cell the line's kind sends the edit to.
CanCell canevaseditingProjectEnter(const CanevasDocument& doc, CanCell cell)
{
    const int row = cell.row;
    const bool emptyQuantity = doc.grid.Cell(row, CanCol::Qte).trimmed().isEmpty();
    // Asking for Down from here cannot loop, as only the Enter case of NextEditCell calls this
    // function.
    const CanCell down = NextEditCell(doc, cell, CanEditKey::Down);
    const auto nextLine = [&](int col) {
        const int next = canevaseditingSkipCapping(doc, std::min(row + 1, doc.grid.RowCount()), 1, row);
        // On the last line, or with only capping lines below, the edit stays on its cell, column
        // included.
        return next == row ? cell : CanCell{next, col};
    };
    if (canevaseditingTariffLine(doc, row)) {
        const bool article = platform::Val(doc.grid.Cell(row, CanCol::Serie)) > 0;
        // From the quantity, a line with an article already set, or with nothing typed, needs no
        // further entry unless the article asks for a price.
        if (cell.col == int(CanCol::Qte) && (emptyQuantity || article) && !canevaseditingEnterable(doc, row))
            return down;
        if (cell.col != int(CanCol::Tarif) && cell.col != int(CanCol::Prix))
            return {row, int(CanCol::Tarif)};
        int next = cell.col + 1;
        while (next <= int(CanCol::Prix) && !IsColumnShown(doc, CanCol(next)))
            ++next;
        // From the tariff, Enter reaches the price only when the article is enterable. Otherwise
        // the range ends earlier and the edit goes to the next line.
        if (next <= EditRange(doc, row, cell.col, false).second)
            return {row, next};
        return nextLine(int(CanCol::Nature));
    }
    if (cell.col == int(CanCol::Prix))
        return nextLine(int(CanCol::Qte));
    // Under the 1978 decree a 7062 line is walked column by column, except that an empty quantity
    // skips the line.
    if (doc.Millesime() == 0 && doc.grid.Cell(row, CanCol::Compte).startsWith(u"7062"))
        return cell.col == int(CanCol::Qte) && emptyQuantity ? down : CanCell{row, cell.col + 1};
    // The price is offered only when there is a quantity and no price yet.
    if (emptyQuantity || !doc.grid.Cell(row, CanCol::Prix).trimmed().isEmpty())
        return down;
    return {row, int(CanCol::Prix)};
}

} // namespace

bool IsCappingLine(const CanevasDocument& doc, int row)
{
    return CanAccountStarts(doc.grid.Cell(row, CanCol::Compte), {"7062019", "706129"});
}

// Capping lines are closed in both kinds of document; the 445 accounts and the "TOT" quantities
// only in a project.
bool OpensNoEdit(const CanevasDocument& doc, int row)
{
    if (IsCappingLine(doc, row))
        return true;
    return doc.kind == CanevasKind::Project &&
           (doc.grid.Cell(row, CanCol::Compte).startsWith(u"445") || doc.grid.Cell(row, CanCol::Qte).trimmed().startsWith(u"TOT"));
}

bool StoredCellRecomputes(const CanevasDocument& doc, CanCol col, const QString& before, const QString& after)
{
    if (doc.kind != CanevasKind::Project)
        return false;
    if (col == CanCol::Nature) {
        const auto turned = [&](const char* word) {
            // The label matters only when the word appears or disappears: "Caution" changed to
            // "Cautionnement" holds CAUTION both times and recomputes nothing.
            return before.contains(QLatin1String(word), Qt::CaseInsensitive) != after.contains(QLatin1String(word), Qt::CaseInsensitive);
        };
        return turned("CAUTION") || turned("BREVET");
    }
    return col == CanCol::Qte || col == CanCol::Tarif || col == CanCol::Serie || col == CanCol::Prix;
}

bool IsColumnShown(const CanevasDocument& doc, CanCol col)
{
    return !(col == CanCol::Serie && doc.Millesime() != 0);
}

// The range depends on the column the edit is in and on how it got there, so it must be asked
// again after each move.
std::pair<int, int> EditRange(const CanevasDocument& doc, int row, int col, bool click)
{
    const bool tariffLine = canevaseditingTariffLine(doc, row);
    if (doc.kind == CanevasKind::Template)
        return {int(CanCol::Compte), tariffLine ? int(CanCol::Tarif) : int(CanCol::Col7)};
    // A click up to the quantity gets the full range even on a tariff line.
    if (!tariffLine || (click && col <= int(CanCol::Qte)))
        return {int(CanCol::Nature), int(CanCol::Prix)};
    // The price of an article is typed only where the article asks for it.
    const bool enterable = canevaseditingEnterable(doc, row);
    // A click on the price of a 7061 line needs an enterable article, while a 7062 line accepts it
    // in any case.
    if (click)
        return {int(CanCol::Nature), col == int(CanCol::Prix) && (enterable || doc.grid.Cell(row, CanCol::Compte).startsWith(u"7062"))
                                         ? int(CanCol::Prix)
                                         : int(CanCol::Tarif)};
    if (enterable && (col == int(CanCol::Qte) || col == int(CanCol::Tarif)))
        return {int(CanCol::Nature), int(CanCol::Prix)};
    // By keyboard, a line without a tariff label extends to the label so that it can be typed;
    // once filled, the range stops at the quantity.
    return {int(CanCol::Nature), doc.grid.Cell(row, CanCol::Tarif).trimmed().isEmpty() ? int(CanCol::Tarif) : int(CanCol::Qte)};
}

QString GetDateProjet(const CanevasDocument& doc)
{
    const QString date = doc.HeaderValue(QStringLiteral("DATE")).trimmed();
    // A template, or a project whose date is blank or unreadable, takes the accounting date
    // instead.
    if (doc.kind == CanevasKind::Project && QDate::fromString(date, QStringLiteral("dd/MM/yyyy")).isValid())
        return date;
    return ReadPref(Pref::DateComptable);
}

bool ShowsArticleHelp(const CanevasDocument& doc, CanCell cell, const QString& text)
{
    // The account test is needed although TypingClearsArticle has passed, since that one accepts
    // any account in a template.
    return doc.kind == CanevasKind::Template && TypingClearsArticle(doc, cell) && text.isEmpty() &&
           CanAccountStarts(doc.grid.Cell(cell.row, CanCol::Compte), {"7061", "7062"});
}

bool TypingClearsArticle(const CanevasDocument& doc, CanCell cell)
{
    if (doc.Millesime() == 0 || cell.col != int(CanCol::Tarif))
        return false;
    return doc.kind == CanevasKind::Template || CanAccountStarts(doc.grid.Cell(cell.row, CanCol::Compte), {"7061", "7062"});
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
        if (doc.kind == CanevasKind::Project)
            return canevaseditingProjectEnter(doc, cell);
        // Enter in a template goes right to the end of the range, then to the first column of the
        // next line that is not a capping line. On the last line it stays.
        if (cell.col + 1 <= EditRange(doc, cell.row).second) {
            next.col = cell.col + 1;
        } else if (cell.row < last) {
            const int row = canevaseditingSkipCapping(doc, cell.row + 1, 1, cell.row);
            if (row != cell.row)
                next = {row, EditRange(doc, row).first};
        }
        // Both loops over hidden columns stop at the edge of the range, so they cannot run out of
        // the grid.
        while (!IsColumnShown(doc, CanCol(next.col)) && next.col < EditRange(doc, next.row).second)
            ++next.col;
        break;
    case CanEditKey::ShiftTab:
        if (cell.col - 1 >= EditRange(doc, cell.row, cell.col, false).first) {
            next.col = cell.col - 1;
        } else if (cell.row > 1) {
            const int row = canevaseditingSkipCapping(doc, cell.row - 1, -1, cell.row);
            // The line above is entered from its end, as if coming from the price. In a project, a
            // tariff line then gives its quantity, or its tariff when that cell is blank.
            if (row != cell.row)
                next = {row, EditRange(doc, row, int(CanCol::Prix), false).second};
        }
        while (!IsColumnShown(doc, CanCol(next.col)) && next.col > EditRange(doc, next.row).first)
            --next.col;
        break;
    }
    return next;
}

} // namespace kvb
