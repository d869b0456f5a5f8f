// La fenêtre « Editions de clôture d'exercice » : les documents que la clôture annuelle imprime.
// "Editions de clôture d'exercice": the documents the annual closing wizard's last step prints,
// one box each, with "Un compte par page" beside the two ledgers. res reads "0" after "Ok", "1"
// after "Annuler" or the close box; the dialog hides itself and its caller unloads it.
#pragma once

#include "closing/yearend/yearendrules.h"
#include "platform/ui/controls/controlarray.h"
#include "platform/ui/windows/window.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;

namespace kvb {

class DClotAI : public platform::ui::Window {
    Q_OBJECT
public:
    DClotAI();

    QGroupBox* Frame1; // "Editions"
    platform::ui::ControlArray<QCheckBox> Check1;
    platform::ui::ControlArray<QLabel> Label1;
    platform::ui::ControlArray<QCheckBox> Check2;
    // 0 "Ok", 1 "Annuler".
    platform::ui::ControlArray<QPushButton> Command1;
    QString res = QStringLiteral("1");

    YearEndChoices Choices() const;
    void Command1_Click(int index);

protected:
    void OnLoad() override;
    void QueryUnload(bool& cancel, platform::ui::UnloadMode mode) override;
};

// Step 5 of the wizard: the dialog, then the documents as one job (RunYearEndPrints) with the
// account reports of the windows' side. databasePath: the database the wizard opened on.
void RunClosingPrints(const QString& databasePath);

} // namespace kvb
