// La fenêtre « Virements reçus » : les virements reçus, dont l'appelant prend un.
// "Virements reçus" (DVrtRecus): the received transfers of VRTRECUS, one of which the caller takes
// by its number. Read-only; shown modally.
#pragma once

#include "platform/ui/controls/controlarray.h"
#include "platform/ui/windows/window.h"

class QPushButton;
class QTableWidget;

namespace kvb {

class DVrtRecus : public platform::ui::Window {
    Q_OBJECT
public:
    DVrtRecus();

    // 0 until a row is chosen; then the NUM of the chosen row.
    qint32 retVal = 0;

    // The caption, the list read again, retVal back to 0, the first row selected.
    int init();
    // 0 "Sélectionner", 1 "Fermer".
    void Command1_Click(int index);

    QTableWidget* SSDBGrid1;
    platform::ui::ControlArray<QPushButton> Command1;

protected:
    void OnLoad() override;

private:
    QList<qint32> nums_;
};

} // namespace kvb
