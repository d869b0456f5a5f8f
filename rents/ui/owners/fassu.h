// La fenêtre « Calcul des assurances » : les baux du mois sous une assurance, comptabilisés.
// The insurance run's window FAssu, "Calcul des assurances": the leases of the working month under
// an active cover, one row a lease and lot, with each cover's base and rate; "Comptabiliser..."
// posts them all, then closes the window.
#pragma once

#include "platform/ui/controls/controlarray.h"
#include "platform/ui/windows/window.h"
#include "rents/insurance/insurancerun.h"

#include <QPushButton>
#include <QTableWidget>

namespace kvb {

class FAssu : public platform::ui::Window {
    Q_OBJECT
public:
    FAssu();

    QTableWidget* TDBGrid1;
    platform::ui::ControlArray<QPushButton> Command1; // 0 "Comptabiliser..."

    // The rows listed (0 when the run is refused or nothing is due); silent tells nothing,
    // technical skips the month guard and posts again what was posted.
    int init(bool silent, bool technical);
    void Command1_Click(int index);

protected:
    void OnLoad() override;
    void Unloaded() override;
    void changeEvent(QEvent* event) override;

private:
    void fill();

    bool technical_ = false;
    QList<InsuranceRunRow> rows_;
};

} // namespace kvb
