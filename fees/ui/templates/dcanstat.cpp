// The template editor's sale panel "Vente immobilière" (PictStat) in a project of the later tariffs:
// shown under the edited line of a property-sale article, its three lists write the line's type,
// new-or-old and negotiation codes; Down from the editor goes into it, Enter from its last list
// goes on to the next line.
#include "core/records/tariff/tariffvintage.h"
#include "fees/notedialogs/salepanel.h"
#include "fees/templateedit/grid/canevasediting.h"
#include "fees/ui/note/salepanelview.h"
#include "fees/ui/templates/dcan.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

namespace kvb {

void DCan::buildSalePanel()
{
    PictStat = new SalePanelView(this);
    connect(PictStat, &SalePanelView::chosen, this, [this] { Combo5_Click(); });
    for (int index = 0; index < 3; ++index)
        PictStat->Combo5[index].installEventFilter(this);
}

void DCan::loadSalePanel()
{
    if (edit.row < 1 || edit.row > doc.grid.RowCount())
        return;
    PictStat->Load({doc.grid.Cell(edit.row, CanCol::Neuf), doc.grid.Cell(edit.row, CanCol::Nego),
                    doc.grid.Cell(edit.row, CanCol::Type)});
    MaintainStat();
}

void DCan::MaintainStat()
{
    const bool line = IsProjectOpen() && edit.row >= 1 && edit.row <= doc.grid.RowCount();
    const QString caption = line ? SalePanelCaption(IsNouveauTarif(Combo3->currentData().toInt(), Text2[1]->text().trimmed()),
                                                    doc.grid.Cell(edit.row, CanCol::Compte), doc.grid.Cell(edit.row, CanCol::Serie))
                                 : QString();
    if (caption.isEmpty()) {
        PictStat->hide();
        return;
    }
    PictStat->ShowAt(caption, *MSFlexGrid1, MSFlexGrid1->visualRect(MSFlexGrid1->model()->index(edit.row - 1, edit.col)));
}

void DCan::Combo5_Click()
{
    if (edit.row < 1 || edit.row > doc.grid.RowCount())
        return;
    StatSaleCodes codes{doc.grid.Cell(edit.row, CanCol::Neuf), doc.grid.Cell(edit.row, CanCol::Nego),
                        doc.grid.Cell(edit.row, CanCol::Type)};
    if (PictStat->Apply(codes))
        doc.modified = true;
    doc.grid.SetCell(edit.row, CanCol::Neuf, codes.neuf);
    doc.grid.SetCell(edit.row, CanCol::Nego, codes.nego);
    doc.grid.SetCell(edit.row, CanCol::Type, codes.type);
    RefreshGrid();
    if (SSCommand1[4] != nullptr)
        SSCommand1[4]->setEnabled(doc.modified);
}

bool DCan::salePanelEvent(QObject* watched, QEvent* event)
{
    // The panel goes when the focus leaves the editor and the panel for anything else.
    if (event->type() == QEvent::FocusOut && (watched == Text1 || PictStat->isAncestorOf(qobject_cast<QWidget*>(watched)))) {
        QWidget* next = QApplication::focusWidget();
        if (next != Text1 && !PictStat->isAncestorOf(next))
            PictStat->hide();
        return false;
    }
    int index = -1;
    for (int i = 0; i < 3; ++i)
        index = watched == &PictStat->Combo5[i] ? i : index;
    if (index < 0 || event->type() != QEvent::KeyPress)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter ||
                       (key->key() == Qt::Key_Tab && !key->modifiers().testFlag(Qt::ShiftModifier));
    const bool back = key->key() == Qt::Key_Backtab || key->key() == Qt::Key_Escape;
    if (enter && index < 2) {
        PictStat->Combo5[index + 1].setFocus();
    } else if (enter) {
        edit = NextEditCell(doc, edit, CanEditKey::Down);
        EditOpen();
    } else if (back && index > 0) {
        PictStat->Combo5[index - 1].setFocus();
    } else if (back) {
        EditOpen();
    } else {
        return false;
    }
    return true;
}

} // namespace kvb
