// La fenêtre « Extrait de journal » : le journal, les dates et les options d'un extrait.
// The journal-extract dialog "Extrait de journal": the journal ("Journal général" or one
// journal), the date range and the pointing options of the extract. The journal window fills it,
// shows it and prints with what it returns in res ("0" Ok, "1" Annuler); the dialog hides itself.
#pragma once

#include "core/ui/forms/keyboard/navkeys.h"
#include "platform/ui/controls/controlarray.h"
#include "platform/ui/windows/window.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace kvb {

class DImpJl : public platform::ui::Window {
    Q_OBJECT
public:
    DImpJl();

    QGroupBox* Frame1; // "Extrait de journal"
    QLabel* Label1;    // "Journal"
    QLabel* Label2;    // "Limite chronologique"
    QComboBox* Combo1;
    // 0 "A partir du", 1 "Jusqu'au", 2 pointing date, 3 pointing start date.
    platform::ui::ControlArray<QLineEdit> Text1;
    QCheckBox* Check1; // "Avec dates de pointage"
    // 0 "Pointé en date du", 1 "Pointé à partir du".
    platform::ui::ControlArray<QCheckBox> Check2;
    platform::ui::ControlArray<QPushButton> Command1;
    QString res;

    void Combo1_Click();
    void Check2_Click(int index);
    // A typed date completed against the accounting year and written back; an empty box is valid.
    bool ValidText1(int index);
    void Command1_Click(int index);

protected:
    void OnLoad() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void dateKey(int index);
};

} // namespace kvb
