// La fenêtre « Demandes de virement supprimées » : le journal des demandes refusées.
// DVrtDemRefus, "Demandes de virement supprimées": the log of the refused transfer requests,
// newest first; a logged request can be shown again from the archives of "EDI-LOG\ERR\", and the
// list printed.
#pragma once

#include "platform/ui/controls/controlarray.h"
#include "platform/ui/windows/window.h"
#include "transfers/refusals/refusallist.h"

#include <QPushButton>
#include <QTableWidget>

namespace kvb {

class DVrtDemRefus : public platform::ui::Window {
    Q_OBJECT
public:
    DVrtDemRefus();

    void PontrelSSDBGrid1();
    // 0 "Afficher la demande...", 2 "Imprimer la liste".
    void Command1_Click(int index);
    void ImprListe();

    const QList<RefusedRequestRow>& Rows() const { return rows_; }

    QTableWidget* SSDBGrid1;
    platform::ui::ControlArray<QPushButton> Command1;

protected:
    void OnLoad() override;

private:
    void showRequest();

    QList<RefusedRequestRow> rows_;
};

// The consultation menu's "Demandes de virement CDCNet-EDI supprimées...": the window, modeless.
void OpenDVrtDemRefus();

} // namespace kvb
