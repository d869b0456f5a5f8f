// La fenêtre « Liste des baux sans calcul de taxes foncières » : les baux dont la taxe foncière n'a pu être calculée.
// FDivListe2, "Liste des baux sans calcul de taxes foncières": the leases and communes whose land
// tax an invoicing could not compute, after the run (its own list, with a warning once) or from the
// menu (a period recorded in FACTSANSTF), and their printed list.
#pragma once

#include "farm/invoicing/uncomputedleases.h"
#include "platform/ui/controls/controlarray.h"
#include "platform/ui/windows/window.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

namespace kvb::farm {

class FDivListe2 : public platform::ui::Window {
    Q_OBJECT
public:
    FDivListe2();

    QLabel* Label1;        // "Période de facturation"
    QComboBox* Combo1;     // the periods recorded
    QTableWidget* MSFlexGrid2;
    platform::ui::ControlArray<QPushButton> Command1; // 5 "Imprimer la liste..."

    // The caller shows the window again while this is set (after a print).
    bool bShowAfterHide = false;

    // iIndic 0: after the invoicing run, with its list; otherwise from the menu.
    void init(int iIndic, const QString& runList = QString(), const QString& menuCaption = QString());
    void LoadList(const QString& list);
    void Imprime();
    const QString& Period() const { return period_; }

protected:
    void showEvent(QShowEvent* event) override;
    void QueryUnload(bool& cancel, platform::ui::UnloadMode mode) override;

private:
    void choosePeriod(int index);

    QList<UncomputedLeaseRow> rows_;
    QString period_;
    bool warned_ = false;
};

// Shows the window in its loop (the run's list with iIndic 0, else the menu's periods).
void ShowUncomputedLeases(int iIndic, const QString& runList, const QString& menuCaption);

} // namespace kvb::farm
