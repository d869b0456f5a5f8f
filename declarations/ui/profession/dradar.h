// La fenêtre « Export XML des données RADAR » : les mois à exporter en XML.
// "DRadar" ("Export XML des données RADAR"): the months of table RADAR, newest first, the user
// chooses which to export as XML into the RADAR export folder.
#pragma once

#include "platform/ui/controls/controlarray.h"
#include "platform/ui/windows/window.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace kvb {

class DRadar : public platform::ui::Window {
    Q_OBJECT
public:
    DRadar();

    QLabel* Label1 = nullptr;
    // Items "DD.MM.YYYY", a TAB, then the file name without ".txt".
    QListWidget* List1 = nullptr;
    QPushButton* Command1 = nullptr; // "Fermer"
    // 0 "Tout sélectionner", 1 "Tout désélectionner", 2 "Exporter la sélection".
    platform::ui::ControlArray<QPushButton> Command2;

    void Command2_Click(int index);

protected:
    void OnLoad() override;

private:
    QString folder_;
};

// Shown modally, then unloaded: "Export XML des données RADAR...".
void ShowDRadar();

} // namespace kvb
