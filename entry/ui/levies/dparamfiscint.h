// La fenêtre « Paramètres de calcul des prélèvements sur intérêts... » : comptes, libellés, taux et SIE.
// DParamFiscInt, "Paramètres de calcul des prélèvements sur intérêts...": the levy account, the
// labels and rates of the levies and the bank details of the two tax offices. Its fields go
// through the keyboard layer and ValidControl; "Ok" checks them again before it saves.
#pragma once

#include "core/ui/forms/keyboard/navkeys.h"
#include "platform/ui/controls/controlarray.h"
#include "platform/ui/windows/window.h"

#include <QLineEdit>
#include <QPushButton>

namespace kvb {

class NavKeyWiring;

class DParamFiscInt : public platform::ui::Window, public NavForm {
    Q_OBJECT
public:
    DParamFiscInt();

    // Set before showing it: the focus goes to the tax office's IBAN (Text1(20)).
    bool focusIBAN = false;

    bool ValidControl(QString& prompt, QWidget& control) override;
    // 0 "Ok", 1 "Annuler".
    void Command1_Click(int index);

    // 0 account, 1 and 2 the compulsory levy's label and rate, 4 and 5 the social levies' label
    // and total rate, 6 to 10 the social components.
    platform::ui::ControlArray<QLineEdit> Text2;
    // 0 to 4 the non-residents' tax office, 20 to 24 the SIE: IBAN, BIC, holder, bank, agency.
    platform::ui::ControlArray<QLineEdit> Text1;
    platform::ui::ControlArray<QPushButton> Command1;

protected:
    void OnLoad() override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLineEdit* addBox(platform::ui::ControlArray<QLineEdit>& array, int index, const char* tag, QWidget* parent);
    void recomputeSocialTotal();

    NavKeyWiring* wiring_;
};

} // namespace kvb
