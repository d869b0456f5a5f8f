// La fenêtre « Rapprochements bancaires » des archives : les rapprochements terminés et leurs relevés.
// "Rapprochements bancaires" (FPtImp): the reconciliations archived at their end, for one bank
// journal or all, within a range of statement dates; the list's print and the reprint of one
// statement exactly as it was printed.
#pragma once

#include "reconciliation/archive/reconciliationarchive.h"
#include "reconciliation/ui/archivelistwindow.h"

namespace kvb {

class FPtImp : public ArchiveListWindow {
    Q_OBJECT
public:
    FPtImp();

    void LoadList() override;
    // 0 "Imprimer l'état sélectionné", 1 "Imprimer la liste".
    void Command1_Click(int index) override;
    void ReImpr();
    void Impr();

    const QList<ArchivedReconciliation>& Rows() const { return rows_; }

protected:
    void OnLoad() override;

private:
    QList<ArchivedReconciliation> rows_;
};

// The prints menu's "Rapprochements bancaires...": the rights of function 17, then the window.
void OpenFPtImp();

} // namespace kvb
