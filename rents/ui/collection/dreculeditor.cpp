// The cell editor Text3 of the collection dialog's grid: opened over an editable cell by a click,
// "Imputer" or the keys, checked when left (a refused value keeps it open with its message), and
// moved on by Enter, Tab, Shift+Tab and Escape the way the receipt is typed.
#include "rents/ui/collection/drecul.h"

#include "core/dialogs/questiondialog.h"
#include "core/records/year/maindb.h"
#include "core/records/prefs/prefs.h"
#include "core/settings/uppercaseentry.h"
#include "core/ui/forms/controls/saisieincorrecte.h"
#include "platform/uiservices/twips.h"
#include "accounts/records/rowvalues.h"
#include "rents/collection/allocation/allocationedit.h"
#include "rents/data/rentdates.h"

#include <QKeyEvent>

namespace kvb {

namespace {

// "Nature de la somme" for a rent lease: the code chosen, "" when given up.
QString dreculeditorAskNature(qint32 leaseKey)
{
    QString current;
    QString next;
    rents::LeasePeriodMonths(leaseKey, current, next);
    platform::db::Recordset rs = MainDb().OpenRecordset(QStringLiteral("SELECT DTAPPEL,DTNEXTAPPEL,TYPEDB FROM BAIL WHERE NUM=?"),
                                                        platform::db::dbOpenSnapshot, {leaseKey});
    const QString callDate = rs.Eof() ? QString() : RentDateText(RentDateOf(rs.Value("DTAPPEL")));
    const QString nextCallDate = rs.Eof() ? QString() : RentDateText(RentDateOf(rs.Value("DTNEXTAPPEL")));
    const qint16 typeDb = rs.Eof() ? 0 : qint16(RowNumber(rs, "TYPEDB"));
    rs.Close();
    QuestionDialog& dialog = LoadDQuestDiv();
    dialog.init(33, false);
    dialog.InitLoc(callDate, nextCallDate, typeDb, current, next, false);
    dialog.ShowModal();
    const QString code = dialog.retVal == 1 ? dialog.sCodeRet : QString();
    UnloadDQuestDiv();
    return code;
}

bool dreculeditorFilled(const QString& cell)
{
    return !cell.trimmed().isEmpty();
}

} // namespace

rents::CellEditHost DRecuL::editHost()
{
    rents::CellEditHost host;
    host.unallocated = rents::CellAmount(lSoldeImput->text());
    for (std::size_t index = 0; index < items_.leaseKeys.size() && index < std::size_t(items_.leaseNumbers.size()); ++index)
        host.leases.push_back({items_.leaseNumbers.at(qsizetype(index)), items_.leaseKeys[index]});
    host.accountingDate = ReadPref(Pref::DateComptable);
    host.askNature = [this](qint32 leaseKey) {
        const bool focus = gFocus;
        gFocus = false;
        const QString code = dreculeditorAskNature(leaseKey);
        gFocus = focus;
        return code;
    };
    return host;
}

void DRecuL::EditOpen3()
{
    const int rows = int(grid_.lines.size());
    if (rows == 0)
        return;
    if (editRow <= 0 || editRow > rows || !rents::AllocationCellEditable(grid_.lines[std::size_t(editRow - 1)], editCol)) {
        Text3->hide();
        return;
    }
    MSFlexGrid2->setCurrentCell(editRow - 1, editCol);
    const QRect cell = MSFlexGrid2->visualRect(MSFlexGrid2->model()->index(editRow - 1, editCol));
    Text3->setMaxLength(rents::AllocationCellLength(editCol));
    Text3->setGeometry(cell.adjusted(3, 1, 0, 0));
    Text3->setAlignment(editCol >= 3 ? Qt::AlignRight : Qt::AlignLeft);
    Text3->setText(MSFlexGrid2->item(editRow - 1, editCol)->text());
    lLot->setText(rents::SelLot(grid_.farm, grid_.lines[std::size_t(editRow - 1)].leaseKey.toInt()));
    Text3->show();
    Text3->selectAll();
    const bool focus = gFocus;
    gFocus = false;
    Text3->setFocus();
    gFocus = focus;
}

bool DRecuL::EditClose3()
{
    if (Text3->isHidden() || editCol < 0 || editRow <= 0 || editRow > int(grid_.lines.size())) {
        Text3->hide();
        return true;
    }
    const rents::CellCheck check = rents::CheckAllocationCell(grid_, std::size_t(editRow - 1), editCol, Text3->text(), editHost());
    const bool amount = editCol == int(rents::AllocationColumn::CeRecu) || editCol == int(rents::AllocationColumn::Appel);
    if (check.ok || amount)
        drawGrid();
    if (!check.ok) {
        if (!check.mes.isEmpty()) {
            const bool focus = gFocus;
            gFocus = false;
            MsgSaisieIncorrecteEcr(check.mes);
            gFocus = focus;
        }
        Text3->show();
        Text3->selectAll();
        Text3->setFocus();
        return false;
    }
    Text3->hide();
    lLot->clear();
    return true;
}

void DRecuL::editorForward()
{
    if (!EditClose3())
        return;
    const rents::AllocationLine& line = grid_.lines[std::size_t(editRow - 1)];
    editCol += editCol == int(rents::AllocationColumn::CeRecu) && dreculeditorFilled(line.appel) ? 2 : 1;
    const int lastColumn = grid_.farm ? 3 : 4;
    if (editCol > lastColumn) {
        if (editRow >= int(grid_.lines.size())) {
            Focus->setFocus();
            return;
        }
        ++editRow;
        const rents::AllocationLine& next = grid_.lines[std::size_t(editRow - 1)];
        editCol = grid_.farm || dreculeditorFilled(next.dejaRecu) ? 3 : 1;
    }
    EditOpen3();
}

void DRecuL::editorBack()
{
    if (!EditClose3())
        return;
    const rents::AllocationLine& line = grid_.lines[std::size_t(editRow - 1)];
    editCol -= editCol == int(rents::AllocationColumn::Lib) && dreculeditorFilled(line.dejaRecu) ? 2 : 1;
    if (editCol < 1) {
        --editRow;
        if (editRow < 1) {
            editRow = 1;
            editCol = 1;
        } else {
            editCol = dreculeditorFilled(grid_.lines[std::size_t(editRow - 1)].appel) ? 3 : 4;
        }
    }
    if (grid_.farm && editCol < 3)
        editCol = 3;
    EditOpen3();
}

void DRecuL::MSFlexGrid2_Click(int row, int col)
{
    const bool editable = grid_.farm ? col == 2 || col == 3 : col >= 0 && col <= 4;
    if (EditClose3()) {
        if (editable && row >= 1 && row <= int(grid_.lines.size())) {
            editRow = row;
            editCol = col;
            EditOpen3();
        }
    } else if (!Text3->text().isEmpty()) {
        Text3->setFocus();
    }
}

bool DRecuL::editorEvent(QEvent* event)
{
    if (event->type() == QEvent::FocusOut) {
        if (gFocus && !Text3->isHidden())
            EditClose3();
        return false;
    }
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    const bool shift = key->modifiers().testFlag(Qt::ShiftModifier);
    switch (key->key()) {
    case Qt::Key_Escape:
    case Qt::Key_Backtab:
        editorBack();
        return true;
    case Qt::Key_Tab:
        shift ? editorBack() : editorForward();
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        editorForward();
        return true;
    default:
        break;
    }
    const QString typed = key->text();
    if (typed.size() != 1 || !typed[0].isPrint())
        return false;
    int code = typed[0].unicode();
    UCaseKeyIfPref(code);
    // A character that would run past the editor's right edge is refused.
    const bool allSelected = Text3->hasSelectedText() && Text3->selectedText() == Text3->text();
    if (!allSelected
        && Text3->fontMetrics().horizontalAdvance(Text3->text() + QChar(code)) > Text3->width() - platform::ui::TwipsToPixelsX(30))
        return true;
    if (code == typed[0].unicode())
        return false;
    Text3->insert(QString(QChar(code)));
    return true;
}

} // namespace kvb
