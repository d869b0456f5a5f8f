// La fenêtre « Ajustements fermages » : les baux qui portent un ajustement, et leur effacement.
// The adjustments dialog DAjust, "Ajustements fermages": the leases that carry an adjustment, the
// rows marked by a double click or "Tout sélectionner", the clearing of one kind of adjustment on
// the marked rows, and the printed list.
#pragma once

#include "farm/adjustments/leaseadjustments.h"
#include "platform/ui/controls/controlarray.h"
#include "platform/ui/windows/window.h"

#include <QPushButton>
#include <QTableWidget>

namespace kvb::farm {

class DAjust : public platform::ui::Window {
    Q_OBJECT
public:
    DAjust();

    QTableWidget* MSFlexGrid2;
    // 0 "Effacer les ajust. 'Fermages'...", 1 "... 'Taxes'...", 2 "Tout sélectionner",
    // 3 "... 'Hors .décl.'...", 4 "Imprimer"
    platform::ui::ControlArray<QPushButton> Command1;

    // Set by "Imprimer": the caller shows the dialog again after it hid itself to print.
    bool bShowAfterHide = false;

    // Lists the leases for the invoicing date ("" from the menu); answers how many.
    int init(const QString& invoicingDate);
    void ToggleMark(int row);
    void SelectAll();
    void Clear(AdjustmentKind kind);
    void Imprimer();
    int MarkedCount() const { return marked_; }

private:
    void addRow(const LeaseAdjustments& lease);
    void enableButtons();

    QList<LeaseAdjustments> rows_;
    QString caption_;
    int marked_ = 0;
};

// The "Ajustements..." entry: the dialog shown again as long as it hid itself to print; nothing
// when no lease carries an adjustment.
void ShowAdjustments();

} // namespace kvb::farm
