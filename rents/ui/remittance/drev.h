// Les fenêtres « Reversements en série » et « Reversements aux propriétaires » : les propriétaires à reverser.
// The list of owners to remit DRev, "Reversements aux propriétaires", and the question DRevQ
// asked before it ("Reversements en série"): the owners of one kind with something to remit, one
// row each; a double click selects an owner, "Tout sélectionner" all of them; the remittance of
// one owner or of the selection, their statement letters, and the printed list.
#pragma once

#include "core/ui/forms/controls/mousewheel.h"
#include "platform/ui/controls/controlarray.h"
#include "platform/ui/windows/window.h"
#include "rents/remittance/ownerstoremit.h"

#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

namespace kvb {

class DRevQ : public platform::ui::Window {
    Q_OBJECT
public:
    DRevQ();

    QLabel* Label1;
    platform::ui::ControlArray<QPushButton> Command1; // 0 "Tous...", 1 "Seulement ceux dont..."
    int ret = -1;

    void Command1_Click(int index);
};

class DRev : public platform::ui::Window, public MouseWheelForm {
    Q_OBJECT
public:
    DRev();

    QTableWidget* MSFlexGrid2;
    // 0 "Reverser...", 1 "Décompte...", 2 "Tout sélectionner", 3 "Reverser la sélection...",
    // 4 "Décompte pour la sélection...", 5 "Imprimer la liste..."
    platform::ui::ControlArray<QPushButton> Command1;
    bool bShowAfterHide = false;

    // Kind 1 rents, any other farm leases; allOwners: the answer "Tous..." of DRevQ. The number of
    // owners listed, -1 when the search was stopped.
    int init(int kind, bool allOwners);
    void Command1_Click(int index);
    // A double click on a row: selects or unselects its owner.
    void ToggleRow(int row);
    void ToutSelectionner();
    void Imprime();
    // The wheel: 3 rows a notch, while the rows do not all fit.
    void doMouseWheel(qint32 wParam) override;

    // The remittance window's "Suivant" and "Précédent": the next (previous) row whose owner the
    // user agreed to remit, made current; False at the end of the list.
    bool doNext(qint32& owner, qint32& marker);
    bool doPrevious(qint32& owner, qint32& marker);

    int SelectionCount() const { return nbSel_; }
    bool LettersShown() const { return lettersShown_; } // tests alone: the tests read the window's state through it

protected:
    void OnLoad() override;
    void Unloaded() override;

private:
    void fill();
    void maintainButtons();
    bool canSelect(int row, bool all);
    bool selected(int row) const;
    bool letterOf(int row, struct RtfOutputDoc& doc, bool alone);
    bool step(int direction, qint32& owner, qint32& marker);
    void postSelection();
    void lettersOfSelection();
    void letterOfCurrent();

    int kind_ = 1;
    int nbSel_ = 0;
    bool lettersShown_ = false;
    QList<OwnerToRemit> rows_;
    QList<bool> selected_;
};

} // namespace kvb
