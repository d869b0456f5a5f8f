// La fenêtre « Duplicata de clôture » : une plage de dates ou de numéros pour un duplicata ancien.
// "Duplicata de clôture": a range of dates or of entry numbers for a duplicate of days older than
// the recorded closings. The caller reads res ("0" Ok, "1" Annuler) and the two boxes.
#pragma once

#include "core/ui/forms/keyboard/navkeys.h"
#include "platform/ui/controls/controlarray.h"
#include "platform/ui/windows/window.h"

#include <QString>

class QLineEdit;
class QPushButton;
class QRadioButton;

namespace kvb {

class NavKeyWiring;

class DFourClo : public platform::ui::Window, public NavForm {
    Q_OBJECT
public:
    DFourClo();

    // 0 "Fourchette en dates", 1 "Fourchette numéros d'écriture".
    platform::ui::ControlArray<QRadioButton> Option1;
    // 0 "A partir de", 1 "Jusqu'à"; their tags "DT1"/"DT2" or "NO1"/"NO2" tell the mode.
    platform::ui::ControlArray<QLineEdit> Text1;
    platform::ui::ControlArray<QPushButton> Command1;
    QString res = QStringLiteral("1");

    void Option1_Click(int index);
    // A date box is valid when it holds a date of the exercise, rewritten completed; a number box
    // always. prompt: what to say otherwise. Enter and Tab check the box they leave with it.
    bool ValidControl(QString& prompt, QWidget& control) override;
    void Command1_Click(int index);

protected:
    void OnLoad() override;

private:
    bool dateMode() const;
    bool validRange();

    NavKeyWiring* wiring_;
};

} // namespace kvb
