// L'onglet « Rev. fonciers » de la fiche compte propriétaire : l'aide à la déclaration des revenus fonciers.
// The land-income tab "Rev. fonciers" of the rent and farm-lease owner accounts: for the building
// (or farm lease) chosen in ComboLot, the rubrics of the declaration aid as the declaration's text
// lays them out, with their amounts, adjustments and totals; "Ajuster..." types the adjustment
// detail of an ordinary rubric in DDeclAjust.
#pragma once

#include "accounts/landincome/landincomeitems.h"
#include "accounts/landincome/landincomerows.h"
#include "platform/ui/controls/controlarray.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QWidget>
#include <vector>

namespace kvb {

class FCpt;

class LandIncomeTab : public QWidget {
    Q_OBJECT
public:
    // grid: the window's MSFlexGrid3; tab: the tab's index in the window.
    LandIncomeTab(FCpt& window, QTableWidget& grid, int tab);

    QComboBox* ComboLot;
    QLabel* BuildingLabel; // "Immeuble", or "Bail" for the farm owners
    QTableWidget* MSFlexGrid3;
    platform::ui::ControlArray<QPushButton> Command4; // (0) "Ajuster..."

    void RFInit();
    void RFLoad();
    void RFTot();
    void Command4_Click(int index);
    void MSFlexGrid3_Click(int row);
    void MSFlexGrid3_DblClick(int row);
    // The window shows another account: the tab follows it while it is the current tab.
    void AccountShown();

    const std::vector<LandIncomeRow>& Rows() const { return rows_; }

private:
    void showRows();

    FCpt& window_;
    int tab_;
    std::vector<LandIncomeChoice> choices_;
    LandIncomeItem item_;
    std::vector<LandIncomeRow> rows_;
    int selected_ = -1;
};

} // namespace kvb
