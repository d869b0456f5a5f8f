// La fenêtre « Dépôt de chèques » : le journal de banque et la devise d'une remise de chèques.
// The journal dialog of a cheque deposit, "DDepotJL": the bank journal (parameter 63 proposed)
// and the currency of the cheques, the accounting currency first. Modal; answers "1" (Ok) or
// "0" (Annuler, or closed) in res.
#pragma once

#include "platform/ui/controls/controlarray.h"
#include "platform/ui/windows/window.h"

class QLineEdit;
class QPushButton;
class QRadioButton;

namespace kvb {

class DDepotJL : public platform::ui::Window {
    Q_OBJECT
public:
    DDepotJL();

    // The code typed is a bank journal; "Ce journal n'existe pas !" when it is no journal.
    bool ValidText1();

    QLineEdit* Text1;
    platform::ui::ControlArray<QRadioButton> Option1; // 0 the accounting currency, 1 the other
    platform::ui::ControlArray<QPushButton> Command1; // 0 "Ok", 1 "Annuler"
    QString res = QStringLiteral("0");

    void Command1_Click(int index);

protected:
    void OnLoad() override;
    void QueryUnload(bool& cancel, platform::ui::UnloadMode mode) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace kvb
