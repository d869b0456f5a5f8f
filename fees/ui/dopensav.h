// The template and project file dialog "Ouvrir...", "Enregistrer sous...", "Nouveau...",
// "Supprimer..." (DOpenSav) and the routine that drives it (AskCanevasProjetFile).
#pragma once

#include "platform/ui/window.h"

#include <array>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QWidget;

namespace kvb {

class DOpenSav : public platform::ui::Window {
    Q_OBJECT
public:
    DOpenSav();

    QLabel* lCom;
    QLabel* lPath;
    QComboBox* Combo4; // the tariff of the templates: item data 3 (2020), 1 (2016), 2 (1978)
    QListWidget* List1;
    QListWidget* List2; // several names, for deleting
    QWidget* PictSave;
    QLineEdit* fName;
    std::array<QPushButton*, 2> Command1{}; // 0 the mode's action, 1 "Annuler"

    QString sPathCanevas; // the folder of the tariff chosen
    QString mask;         // "*.can" or "*.pro"

    // Lists the files of the folder and mask.
    void FillLists(const QString& folder);
    void Combo4_Click();
    void Command1_Click(int index);

protected:
    void OnLoad() override;
};

// mode 1 "Ouvrir...", 2 "Enregistrer sous...", 3 "Nouveau...", 4 "Supprimer...". pathMask is a
// folder followed by "*.can" or "*.pro"; for templates it comes back as the folder of the tariff
// chosen followed by "*.can". fileName comes back as the name typed or chosen with the mask's
// extension (mode 4: the names chosen without extension, separated by CR). False when cancelled.
bool AskCanevasProjetFile(int mode, QString& fileName, QString& pathMask, const QString& kind);

} // namespace kvb
