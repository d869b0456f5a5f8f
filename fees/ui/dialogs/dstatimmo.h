// La fenêtre « Statistique » : le code statistique d'une ligne de taxe et les données de la vente.
// DStatImmo ("Statistique"): the statistics code of a fee line, the deed's tariff number, and for a
// sale the state of the property, the negotiation and its category. "Ok" only hides it, so that
// its opener AskTaxeStatCode reads the controls back.
#pragma once

#include "fees/notedialogs/statcode.h"
#include "platform/ui/controls/controlarray.h"
#include "platform/ui/windows/window.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace kvb {

class DStatImmo : public platform::ui::Window {
    Q_OBJECT
public:
    DStatImmo();

    // 0 the tariff number, 1 "Etat", 2 "Négociation", 3 "Catégorie".
    platform::ui::ControlArray<QListWidget> List1;
    // 0 "Code tarif", 1 "Numéro du tarif", 4 "Catégorie", 5 "Négociation", 6 "Etat".
    platform::ui::ControlArray<QLabel> Label1;
    QLineEdit* Text1_0;
    QPushButton* Command1; // "Ok"
    // Set by "Ok"; a dialog closed from its title bar leaves it false.
    bool accepted = false;

    void List1_Click(int index);
    void Command1_Click();

protected:
    void OnLoad() override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// The line a statistics code is asked for: its label and "Tarif", and its sale codes, written back
// when the dialog is confirmed.
struct StatCodeLine {
    QString nature;
    QString tarif;
    StatSaleCodes codes;
};

// Opens DStatImmo for a line, or for no line (line null: the tariff number only). Answers the code
// "TI/" + number and, for a line, writes the number into its tarif and the sale codes back; a
// dialog closed from its title bar answers "" and leaves the line unchanged.
QString AskTaxeStatCode(StatCodeLine* line);

} // namespace kvb
