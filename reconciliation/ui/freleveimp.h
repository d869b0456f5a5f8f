// La fenêtre « Relevés CDCNet-EDI » : les relevés de la CDC reçus, et leur réimpression.
// "Relevés CDCNet-EDI" (FReleveImp): the CDC statements received through CDCNet-EDI, for one bank
// journal or all, within a range of statement dates; the list's print, the reprint of one
// statement from its archived copy, and its XML file opened by the desktop's program.
#pragma once

#include "reconciliation/archive/edistatementarchive.h"
#include "reconciliation/ui/archivelistwindow.h"

namespace kvb {

class FReleveImp : public ArchiveListWindow {
    Q_OBJECT
public:
    FReleveImp();

    void LoadList() override;
    // 0 "Imprimer l'état sélectionné", 1 "Imprimer la liste", 2 "XML...".
    void Command1_Click(int index) override;

    const QList<ReceivedEdiStatement>& Rows() const { return rows_; }

protected:
    void OnLoad() override;

private:
    QList<ReceivedEdiStatement> rows_;
};

// The prints menu's "Relevés CDCNet-EDI téléchargés...": the rights of function 17, then the window.
void OpenFReleveImp();

} // namespace kvb
