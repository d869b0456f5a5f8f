// La fenêtre « Consignation libératoire (définitive) » : le registre des consignations définitives.
// FConsiDef, "Consignation libératoire (définitive)" of the consultation menu: the register of
// definitive consignations, listed (by default the last thirty years), sorted and filtered by
// title, typed field by field, and printed whole or for the marked rows.
#pragma once

#include "platform/ui/controls/controlarray.h"
#include "platform/ui/windows/window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

class QMdiArea;

namespace kvb {

class FConsiDef : public platform::ui::Window {
    Q_OBJECT
public:
    explicit FConsiDef(QWidget* parent = nullptr);

    void init();
    // The grid's current row in the detail fields.
    void doLoad();
    void doNew();
    // Validates and saves one detail field; false with the refusal in message.
    bool ValidControl(int index, QString& message);
    void ImprListe(bool selection);
    // Toggles the print mark of the row of that NUM (-1: the current row).
    void Pointe(qint32 num);
    // 0 "Ajouter", 1 "Supprimer", 2 "Imprimer la liste...", 3 "Modifier", 4 "...", 5 "Imprimer la
    // sélection...".
    void Command1_Click(int index);
    void Reload();

    // The detail fields by index, each bound to its column (17 the title filter).
    platform::ui::ControlArray<QLineEdit> Text1;
    platform::ui::ControlArray<QPushButton> Command1;
    QCheckBox* Check1 = nullptr;
    QComboBox* ComboTri = nullptr;
    QTableWidget* Grid = nullptr;
    QGroupBox* Frame1 = nullptr;

    bool Adding() const { return adding_; } // tests alone: the tests read the window's state through it

protected:
    void OnLoad() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void checkWhenLeft(int index);
    void emptyDetails();
    void disableAll();
    void chooseAccount();
    void deleteRow();
    qint32 currentNum() const;
    void selectNum(qint32 num);

    bool adding_ = false;
    bool validating_ = false;
    int marked_ = 0;
};

// The consultation menu's entry: the register, one window at a time.
void OpenFConsiDef(QMdiArea* area);

} // namespace kvb
