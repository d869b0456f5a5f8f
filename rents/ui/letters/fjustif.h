// La fenêtre « Relance des justificatifs » : les baux dont un justificatif d'assurance ou d'entretien est dû.
// The proofs reminder window FJustif, "Relance des justificatifs": the current leases whose
// insurance or maintenance proof is due, their reminder letters (all, or the selected tenant's)
// in one RTF document, and the printed list.
#pragma once

#include "platform/ui/controls/controlarray.h"
#include "platform/ui/windows/window.h"
#include "rents/reminders/proofs.h"

#include <QPushButton>
#include <QTableWidget>

namespace kvb {

class FJustif : public platform::ui::Window {
    Q_OBJECT
public:
    FJustif();

    QTableWidget* SSDBGrid1;
    platform::ui::ControlArray<QPushButton> Command1; // 0 all letters, 1 the selected tenant's, 5 print

    void init();
    void Imprime();
    void LettersOfAll();
    void LetterOfSelected();
    // The selected row's lease in the lease window.
    void SSDBGrid1_DblClick();

protected:
    void OnLoad() override;
    void Unloaded() override;
    void showEvent(QShowEvent* event) override;
    // Coming back to the window (from a lease opened on it, say) reads the list again.
    void changeEvent(QEvent* event) override;

private:
    void requery();

    std::vector<ProofRow> rows_;
};

} // namespace kvb
