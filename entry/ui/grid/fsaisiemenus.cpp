// The entry window's toolbar popups and its automatic-label button. The popups are the main
// window's hidden menus, set for the current line first; their items run as menu commands.
#include "accounts/labels/expandlibauto.h"
#include "accounts/ui/labels/labelboxes.h"
#include "core/ui/forms/menus/mainmenus.h"
#include "entry/draft/draftfile.h"
#include "entry/grid/consultmenu.h"
#include "entry/ui/grid/entrypopupmenus.h"
#include "entry/ui/grid/fsaisie.h"
#include "entry/ui/models/modelmenu.h"
#include "platform/uiservices/dialogservice.h"

#include <QMdiArea>
#include <QMdiSubWindow>

namespace kvb {

void FSaisie::popupAutomaticEntries()
{
    activateWindow();
    // The automatic entries append to the draft: it must hold the lines typed so far.
    QString error;
    if (!SaveDraft(draftPath(), model_.Grid(), error))
        platform::ui::MsgBox(error, platform::ui::vbExclamation, Caption());
    entry::InitMenuModele(model_.AdvanceMode());
    popupThenSync(QStringLiteral("MenuMakro"), *SSCommand1(0));
}

void FSaisie::popupConsult()
{
    activateWindow();
    const PostingLine& line = model_.Line(model_.CurrentLine());
    for (const ConsultMenuItem& item : ConsultMenuItems(model_))
        SetMainMenuItem(QStringLiteral("MakroCons"), item.index, item.caption, item.enabled);
    if (line.numJl != 0)
        entry::MenuTarget().numJl = line.colJl.trimmed();
    if (line.numCpt != 0)
        entry::MenuTarget().numCpt = line.numCpt;
    popupThenSync(QStringLiteral("MakroCons"), *SSCommand1(2));
}

void FSaisie::popupNewAccount()
{
    entry::MenuTarget().numCpt = model_.Line(model_.CurrentLine()).numCpt;
    activateWindow();
    popupThenSync(QStringLiteral("MakroNouv"), *SSCommand1(5));
}

// The grid takes the keys back after the popup, unless its item opened another inner window: that
// one stays in front.
void FSaisie::popupThenSync(const QString& array, QWidget& button)
{
    auto* own = qobject_cast<QMdiSubWindow*>(parentWidget());
    PopupMainMenuUnder(array, button);
    QMdiArea* area = own != nullptr ? own->mdiArea() : nullptr;
    QMdiSubWindow* opened = area != nullptr && area->activeSubWindow() != own ? area->activeSubWindow() : nullptr;
    Sync();
    if (opened != nullptr)
        area->setActiveSubWindow(opened);
}

void FSaisie::placeLibAutoButton()
{
    QLineEdit* label = Cell(model_.FocusLine(), EntryCell::Label);
    const bool shown = label != nullptr && model_.FocusCell() == EntryCell::Label;
    SSCommandLibAuto->setEnabled(shown);
    if (label == nullptr)
        return;
    const QRect cell = label->geometry();
    SSCommandLibAuto->move(cell.right() - SSCommandLibAuto->width() + 1, cell.top());
    SSCommandLibAuto->raise();
}

void FSaisie::SSCommandLibAuto_Click()
{
    const size_t line = model_.FocusLine();
    QLineEdit* cell = Cell(line, EntryCell::Label);
    if (cell == nullptr || model_.FocusCell() != EntryCell::Label)
        return;
    LineEditLabelBox box(*cell);
    PickLibAuto(box);
    model_.SetText(line, EntryCell::Label, cell->text());
    if (model_.Text(line, EntryCell::Label) != cell->text())
        cell->setText(model_.Text(line, EntryCell::Label));
}

} // namespace kvb
