// La fenêtre « Liste des taxes » (ou « Statistique écrêtement ») : les taxes de l'étude, choisies et triées.
// "Liste des taxes": the office's fee notes with their selection and sort fields, a double-click
// opening a note in the fee window, "Imprimer" printing the list. The same window becomes
// "Statistique écrêtement" (InitModeStatEcretement): the invoiced proportional-emolument lines with
// their share of the notes' 70611 and 70612 amounts, filtered by object, tariff code and base.
#pragma once

#include "fees/lists/feelistrows.h"
#include "platform/ui/controls/controlarray.h"
#include "platform/ui/windows/window.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMdiArea;
class QPushButton;
class QRadioButton;
class QTableView;

namespace kvb {

class FeeListGridModel;

class FTaxeL : public platform::ui::Window {
    Q_OBJECT
public:
    FTaxeL();

    void InitModeStatEcretement();
    // The selection again from the fields (the capping rows built first when they are not yet).
    void PontrelData1();
    void Rech();
    void Option1_Click(int index);
    void SSCommand1_Click(int index);
    void SSDBGrid1_DblClick();
    // The list refreshed, the note that was current selected again.
    void Form_Activate();
    // Date boxes completed as dates; the base rewritten as an amount, 0 emptying it.
    bool ValidText1(int index);

    const QList<FeeListRow>& Rows() const;
    qint32 CurrentNote() const;

    bool modeStatEcretement = false;
    QString sTitre = QStringLiteral("Liste des taxes");
    QString sSuffixe = QStringLiteral(" taxe(s)");
    bool bSelTaxePrete = false;

    QGroupBox* Frame1;
    QGroupBox* Frame2;
    QGroupBox* Frame3;
    platform::ui::ControlArray<QRadioButton> Option1;
    platform::ui::ControlArray<QLineEdit> Text1;   // 0, 1 dates; 2 tariff code; 3 object; 4 base
    platform::ui::ControlArray<QComboBox> Combo1;  // 0 state … 7 base comparison
    platform::ui::ControlArray<QLabel> Label1;
    QCheckBox* Check1;
    QTableView* SSDBGrid1;
    QLabel* SSDBGrid1Caption;
    platform::ui::ControlArray<QPushButton> SSCommand1;

protected:
    void OnLoad() override;
    void Unloaded() override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    FeeListSelection selection() const;
    void showColumns();
    // Enter (forward) or Shift+Tab (back) in a box.
    void textLeft(int index, bool forward);

    FeeListGridModel* model_;
    bool filling_ = true;
};

// Unloads an open fee list, loads it afresh in the main window's area (on its own without one)
// and shows it; capping opens the capping statistics.
FTaxeL& OpenFTaxeL(QMdiArea* area, bool capping);

} // namespace kvb
