// The template editor's cells that open a dialog in place of the cell editor: the stamps of the
// stamps line, a project's shared emolument line, and the statistics code of a 1978 proportional
// line asked while its tariff is checked.
#include "fees/templateedit/grid/canevascells.h"
#include "fees/templateedit/compute/canevascompute.h"
#include "fees/ui/templates/dcan.h"
#include "fees/ui/tariff/dfindart444.h"
#include "fees/ui/dialogs/dstatimmo.h"
#include "fees/ui/dialogs/dtim.h"

#include <QTableWidget>

namespace kvb {

void DCan::computeLine(int row)
{
    if (doc.kind != CanevasKind::Project)
        return;
    CalculLine(doc, row, true);
    MaintainProjectTotals();
}

bool DCan::openCellDialog()
{
    if (IsSharedFeeLine(doc, edit.row)) {
        sharedFeeCell();
        return true;
    }
    if (IsStampsCell(doc, edit.row, edit.col)) {
        stampsCell();
        return true;
    }
    return false;
}

void DCan::stampsCell()
{
    const auto [minute, copies] = SplitStamps(doc.grid.Cell(edit.row, CanCol::Qte));
    QString newMinute = minute;
    QString newCopies = copies;
    // From 2006 on the stamps are emptied without the dialog.
    if (!AskTimbres(newMinute, newCopies, GetDateProjet(doc)))
        return;
    const QString cell = JoinStamps(newMinute, newCopies);
    if (cell != doc.grid.Cell(edit.row, CanCol::Qte)) {
        doc.grid.SetCell(edit.row, CanCol::Qte, cell);
        doc.modified = true;
    }
    computeLine(edit.row);
    RefreshGrid();
    const CanCell next = NextEditCell(doc, {edit.row, int(CanCol::Qte)}, CanEditKey::Down);
    if (next.row == edit.row)
        return; // no line below: nowhere to go on
    edit = next;
    EditOpen();
}

void DCan::sharedFeeCell()
{
    const int millesime = doc.Millesime();
    SharedFeeTexts texts = SharedFeeTextsOfLine(doc, edit.row, [millesime](const QString& label) {
        return FindArt444(label, 0, millesime, false, false, false);
    });
    if (AskEmolPartage(millesime, GetDateProjet(doc), texts)) {
        ApplySharedFeeTexts(doc, edit.row, texts);
        computeLine(edit.row);
    }
    activateWindow();
}

QString DCan::askLineStatCode(int row, const QString& text)
{
    StatCodeLine line{doc.grid.Cell(row, CanCol::Nature), doc.grid.Cell(row, CanCol::Tarif),
                      {doc.grid.Cell(row, CanCol::Neuf), doc.grid.Cell(row, CanCol::Nego), doc.grid.Cell(row, CanCol::Type)}};
    const StatSaleCodes before = line.codes;
    MSFlexGrid1->setEnabled(false);
    const QString code = AskTaxeStatCode(&line);
    MSFlexGrid1->setEnabled(true);
    if (code.isEmpty())
        return text; // closed from its title bar: the line keeps its codes
    doc.grid.SetCell(row, CanCol::Tarif, line.tarif);
    doc.grid.SetCell(row, CanCol::Neuf, line.codes.neuf);
    doc.grid.SetCell(row, CanCol::Nego, line.codes.nego);
    doc.grid.SetCell(row, CanCol::Type, line.codes.type);
    if (doc.kind == CanevasKind::Project && line.codes != before)
        doc.modified = true;
    return code;
}

} // namespace kvb
