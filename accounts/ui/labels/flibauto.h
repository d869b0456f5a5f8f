// La fenêtre « Libellés automatiques » : les libellés automatiques, tenus et choisis pour un champ libellé.
// The window "Libellés automatiques": the list of the automatic labels of LIBAUTO, kept here
// (new, save, delete, print) and picked by a double click for the label field that asked.
#pragma once

#include "accounts/labels/libautotable.h"
#include "platform/ui/windows/window.h"
#include "platform/uiservices/gridmodel.h"

#include <QLineEdit>
#include <array>
#include <vector>

class QFrame;
class QLabel;
class QPushButton;

namespace platform::ui {
class GridView;
}

namespace kvb {

class FLibAuto : public platform::ui::Window {
    Q_OBJECT
public:
    FLibAuto();

    // Controls, under their own names. Text1[0] shows CODELIB, Text1[1] LIB; SSCommand1 has the
    // buttons 0 "Nouveau", 2 "Suivant", 3 "Précédent", 4 "Enregistrer", 5 "Supprimer",
    // 6 "Imprimer" (1 is none).
    platform::ui::GridModel Data1;
    platform::ui::GridView* SSDBGrid1;
    QFrame* Frame1;
    std::array<QLabel*, 2> Label1{};
    std::array<QLineEdit, 2> Text1;
    std::array<QPushButton*, 7> SSCommand1{};

    // "*" while a new label is typed, "*" while the boxes hold unsaved changes.
    QString New;
    QString Modif;

    void SSCommand1_Click(int index);
    // A click on a grid row; a double click picks its label and hides the window.
    void SSDBGrid1_Click(int row);
    void SSDBGrid1_DblClick(int row);

    // Offers to save pending changes (Yes, No, Cancel); False on Cancel.
    bool FLibAutoVerifSave();

protected:
    void OnLoad() override;
    void QueryUnload(bool& cancel, platform::ui::UnloadMode mode) override;
    void Unloaded() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FLibAutoInit();
    void FLibAutoGetFields(int row);
    void FLibAutoSave();
    void selectRow(int row);
    void selectNum(qint32 num);
    void enregistrer();
    void imprime();
    bool boxKey(int box, QKeyEvent& key);

    std::vector<LibAutoRow> rows_;
    bool filling_ = false;
};

// Installs the window as the pick of PickLibAuto.
void InstallLibAutoWindow();

} // namespace kvb
