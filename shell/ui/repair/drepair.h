// La fenêtre « Utilitaires de démarrage » : les réparations offertes au démarrage, Ctrl enfoncé.
// "Utilitaires de démarrage": the dialog start-up shows, before any accounting year is listed,
// when Ctrl is held. The consultation post shows only the component-folder part.
#pragma once

#include "platform/ui/controls/controlarray.h"
#include "platform/ui/windows/window.h"

#include <functional>

class QComboBox;
class QFrame;
class QLabel;
class QListWidget;
class QPushButton;

namespace kvb {

class DRepair : public platform::ui::Window {
    Q_OBJECT
public:
    // dataFolder: the data folder as the program writes paths ("C:\...\"); endProgram ends the
    // program (the main window's unload) after "Modifier..." started its tool.
    DRepair(const QString& dataFolder, std::function<void()> endProgram);

    // 0 "Compacter", 1 "Réparer", 2 "Les deux", 3 "Reconstruire", 4 "Repartir de la copie...",
    // 5 "Modifier...".
    void Command1_Click(int index);
    void Drive1_Change();
    void Dir1_Change();
    // The folder list shows this folder; its files fill the file list.
    void SetDir1Path(const QString& folder);
    QString Dir1Path() const { return dir1Path_; }
    // The file list's folder and its selected file; "" when none is selected.
    QString ChosenFile() const;

    QFrame* PictRepair;
    platform::ui::ControlArray<QLabel> Label1; // 0 "Réparation d'une base de données :", 1 the component folder's title
    QComboBox* Drive1;
    QListWidget* Dir1;
    QListWidget* File1;
    platform::ui::ControlArray<QPushButton> Command1;
    QLabel* Label2; // "Chemin actuel :"
    QLabel* Label3; // the component folder
    QWidget* PictFocus;

protected:
    void OnLoad() override;

private:
    void rebuild(const QString& file);
    void restoreCopy();
    void startComponentTool();

    QString dataFolder_;
    QString dir1Path_;
    std::function<void()> endProgram_;
};

// Shows the dialog modally over start-up; false when it ended the program.
bool ShowDRepair(const QString& dataFolder, const std::function<void()>& endProgram);

} // namespace kvb
