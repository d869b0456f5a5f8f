// La fenêtre « Répartition des intérêts CDC » : les intérêts de l'ancien DO répartis sur les comptes 4119.
// DIntCDC, "Répartition des intérêts CDC ancien DO..." of the automatic entries: the interest the
// CDC paid on the old deposit account shared over the 4119 accounts in a grid, some accounts
// dropped or hidden, then posted in journal 70. DIntCdcInfo explains the grid's colours.
#pragma once

#include "entry/deposit/interest/cdcinterestgrid.h"
#include "platform/ui/controls/controlarray.h"
#include "platform/ui/windows/window.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

class QMdiArea;

namespace kvb {

class DIntCDC : public platform::ui::Window {
    Q_OBJECT
public:
    explicit DIntCDC(QWidget* parent = nullptr);

    double pRecu = 0;
    QDate dDeb;
    QDate dFin;

    // The grid again from the accounts, the boxes and the dropped accounts.
    void Calcul();
    // 0 "Comptabiliser", 1 "Annuler", 2 "Enlever ce compte...", 3 "Imprimer...", 4 "Consulter...".
    void Command1_Click(int index);
    void Command2_Click();

    QTableWidget* MSFlexGrid1;
    QCheckBox* Check1; // exclude settled accounts
    QCheckBox* Check2; // hide zero shares
    platform::ui::ControlArray<QPushButton> Command1;
    QPushButton* Command2; // "?"
    QLabel* lMes;

    const CdcInterestGrid& Grid() const { return grid_; }

protected:
    void OnLoad() override;
    // Once per opening, in the new-DO mode, the colour legend when settled or closed rows show.
    void showEvent(QShowEvent* event) override;

private:
    void fillGrid();
    void selectionMoved();
    // After a box or a dropped account: an empty grid closes the dialog.
    void recompute(bool closeWhenEmpty);
    void showLegendOnce();
    CdcInterestRequest request() const;
    void print();
    bool post();

    CdcInterestGrid grid_;
    QList<qint32> dropped_;
    bool legendShown_ = false;
    bool newDoMode_ = false;
};

// The colour legend.
class DIntCdcInfo : public platform::ui::Window {
    Q_OBJECT
public:
    explicit DIntCdcInfo(QWidget* parent = nullptr);
    QPushButton* Command1; // "Ok"
};

// The automatic-entry menu's "Répartition des intérêts CDC ancien DO...": the checks, the amount
// and period asked, then the dialog.
void OpenDIntCDC(QMdiArea* area);

} // namespace kvb
