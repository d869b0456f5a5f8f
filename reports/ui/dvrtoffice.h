// La fenêtre « Simulation du 'Tableau de la couvertures des fonds et des disponibilités' » : un virement essayé.
// DVrtOffice, "Simulation du 'Tableau de la couvertures des fonds et des disponibilités'": a
// financial transfer tried on the table of the coverage of funds held, now and after it, with
// "Virer" taking its amount to transfer and "Ok" closing.
#pragma once

#include "platform/ui/controls/controlarray.h"
#include "platform/ui/windows/window.h"
#include "reports/dashboard/coveragesimulation.h"

#include <QLineEdit>
#include <QPushButton>

namespace kvb {

class DVrtOffice : public platform::ui::Window {
    Q_OBJECT
public:
    explicit DVrtOffice(QWidget* parent = nullptr);

    // Computes the table for the transfer of amount from the journal source to destination
    // (codes).
    void init(const QString& source, const QString& destination, double amount);
    // The figures into Text2, the negative ones in red, the maximum in red when below C after.
    void MaintainTDB();

    // Now 0 (A), 3 (B), 4 (C), 5 (D); after 6, 9, 10, 11; 12 the maximum; 13 and 14 the amounts to
    // transfer now and after.
    platform::ui::ControlArray<QLineEdit> Text2;
    platform::ui::ControlArray<QPushButton> Command1; // 1 "Virer", 2 "Ok"
    int retVal = 0;
    const CoverageFigures& Figures() const { return figures_; }

private:
    CoverageFigures figures_;
};

// Installs the simulation of the financial transfer's "Couvertures des fonds..." (start-up and tests).
void InstallFundsCoverageSimulation();

} // namespace kvb
