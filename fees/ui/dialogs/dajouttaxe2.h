// La fenêtre « Ajouter dans la taxe » : un mouvement du compte reporté dans la taxe.
// The dialog "Ajouter dans la taxe": the label of an account movement carried into a fee note and
// whether its amount is a disbursement or a payment to the treasury.
#pragma once

#include "fees/tariff/addlinechoice.h"
#include "platform/ui/windows/window.h"

#include <QLineEdit>
#include <QString>
#include <array>

class QLabel;
class QPushButton;
class QRadioButton;

namespace kvb {

class DAjoutTaxe2 : public platform::ui::Window {
    Q_OBJECT
public:
    DAjoutTaxe2();

    // Text1(1) "Libellé"; Option1(0) "Versé au trésor", Option1(1) "Débours"; Command1(0) "Ok",
    // Command1(1) "Annuler"; Res "0" for Ok, "1" for Annuler.
    QLineEdit Text1_1;
    std::array<QRadioButton*, 2> Option1{};
    std::array<QPushButton*, 2> Command1{};
    QLabel* Res;

    void Command1_Click(int index);

protected:
    void OnLoad() override;
    void QueryUnload(bool& cancel, platform::ui::UnloadMode mode) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
};

// Opens the dialog on a movement's label; false on Annuler.
bool AskAddToFee(const QString& movementLabel, AddToFeeAnswer& answer);

} // namespace kvb
