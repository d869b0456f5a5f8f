// La fenêtre « Ouvrir... » (« Enregistrer sous... », « Nouveau... », « Supprimer... ») d'un canevas ou d'un projet.
// The template and project file dialog "Ouvrir...", "Enregistrer sous...", "Nouveau...",
// "Supprimer..." (DOpenSav) and the routine that drives it (AskCanevasProjetFile).
#pragma once

#include "platform/ui/windows/window.h"

#include <array>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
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
    // 0 the mode's action, 1 "Annuler", 2 "Sélectionner..." (projects by reference)
    std::array<QPushButton*, 3> Command1{};
    // The projects of the index: all (0) or the client's (1, its NUM as tag), filtered by template
    // (Text4 0) or object (Text4 1) in the frame; lblRef the reference "Sélectionner..." looked for.
    std::array<QRadioButton*, 2> Option1{};
    QWidget* Frame2;
    std::array<QLineEdit*, 2> Text4{};
    QLabel* lblRef;
    qint32 clientTag = 0;

    QString sPathCanevas; // the folder of the tariff chosen
    QString mask;         // "*.can" or "*.pro"

    // Lists the files of the folder and mask.
    void FillLists(const QString& folder);
    void Combo4_Click();
    void Command1_Click(int index);
    void Option1_Click(int index);
    void Text4_Change(int index);

protected:
    void OnLoad() override;
};

// mode 1 "Ouvrir...", 2 "Enregistrer sous...", 3 "Nouveau...", 4 "Supprimer...". pathMask is a
// folder followed by "*.can" or "*.pro"; for templates it comes back as the folder of the tariff
// chosen followed by "*.can". fileName comes back as the name typed or chosen with the mask's
// extension (mode 4: the names chosen without extension, separated by CR). False when cancelled.
// Opening projects for a client (NUM above 0) offers that client's projects and the index filters.
bool AskCanevasProjetFile(int mode, QString& fileName, QString& pathMask, const QString& kind, qint32 client = 0,
                          const QString& clientName = QString());

} // namespace kvb
