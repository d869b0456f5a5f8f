// La fenêtre « Editions mensuelles » : le mois et les documents de fin de mois à imprimer.
// "Editions mensuelles": the month and the end-of-month documents to print. The three mandatory
// documents are always printed; the optional ones are remembered in parameter 212 from one month
// to the next. "Diagnostic" runs the file diagnostic instead. res reads "0" after "Ok", "1"
// after "Annuler", "Diagnostic" or the close box; the dialog hides itself and its caller unloads
// it.
#pragma once

#include "closing/monthend/monthendchoices.h"
#include "platform/ui/controls/controlarray.h"
#include "platform/ui/windows/window.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;

namespace kvb {

class DClotM : public platform::ui::Window {
    Q_OBJECT
public:
    DClotM();

    platform::ui::ControlArray<QCheckBox> Check1;
    platform::ui::ControlArray<QLabel> Label1; // captions of boxes 0 to 3 and 11
    QCheckBox* Check2;                         // "Un compte par page"
    QComboBox* Combo1;                         // "Mois"
    // 0 "Ok", 1 "Annuler".
    platform::ui::ControlArray<QPushButton> Command1;
    QPushButton* Command2 = nullptr; // "Diagnostic"
    QString res = QStringLiteral("1");

    MonthEndChoices Choices() const;
    void Command1_Click(int index);
    void Command2_Click();

protected:
    void OnLoad() override;
    void QueryUnload(bool& cancel, platform::ui::UnloadMode mode) override;
};

// "Impressions" ▸ "Editions de fin de mois...": the rights on the general accounts, the dialog,
// then the chosen documents for the chosen month in one job titled caption.
void RunMonthEndEntry(const QString& caption);

} // namespace kvb
