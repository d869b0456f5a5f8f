// La fenêtre « Inspection comptable » : le second temps d'une inspection comptable.
// DInspect "Inspection comptable": the second time of an accounting inspection. The follow-up
// charts of the dashboard lines over a period, the cumuls of the ledgers and balances, the
// dashboard with the breakdown of its headings, the generation of the kept dashboard values, and
// the balances, calendar and entry search of the main menus. The window hides itself for each action and its opener shows it again while
// bShowAfterHide stays set.
#pragma once

#include "core/ui/forms/keyboard/navkeys.h"
#include "platform/ui/controls/controlarray.h"
#include "platform/ui/windows/window.h"

#include <functional>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace kvb {

class NavKeyWiring;

// Its dates and options take the keyboard layer: Enter and Tab check a date and move on, Shift+Tab
// moves back; a date left with the mouse is checked too.
class DInspect : public platform::ui::Window, public NavForm {
    Q_OBJECT
public:
    // runMenuEntry runs an entry of the main menus ("MenuEtat", 5).
    explicit DInspect(std::function<void(const QString&, int)> runMenuEntry = {});

    QCheckBox* Check1; // "Uniquement les valeurs de fin de mois"
    platform::ui::ControlArray<QCheckBox> Option1;    // the ten lines
    platform::ui::ControlArray<QRadioButton> Option2; // "Toutes", "Positives", "Négatives"
    platform::ui::ControlArray<QLineEdit> Text1;      // 0 "Du", 1 "Au"
    QCheckBox* Check2; // "Tableau de bord "
    QCheckBox* Check3; // "Analyse du fonds de roulement"
    platform::ui::ControlArray<QPushButton> Command1;
    bool bShowAfterHide = false;

    void Command1_Click(int index);
    // The date check of "Du" (index 0) or "Au" (index 1): false with the message.
    bool ValidControl(int index, QString& message);
    bool ValidControl(QString& prompt, QWidget& control) override;
    // The dashboard with breakdown at a date asked in the annex date dialog.
    void ImprVentil();
    // The totals of the ledgers and balances of the general accounts and of each class at a date
    // asked in the annex date dialog, printed on one or two pages.
    void ImprCumuls();

protected:
    void OnLoad() override;
    void QueryUnload(bool& cancel, platform::ui::UnloadMode mode) override;

private:
    void printGraph();
    void generateValues();
    void refreshDates();

    std::function<void(const QString&, int)> runMenuEntry_;
    NavKeyWiring* wiring_;
};

// "Second temps" of the accounting control: the window shown again as long as it asks to be.
void OpenSecondTime(const std::function<void(const QString&, int)>& runMenuEntry);

} // namespace kvb
