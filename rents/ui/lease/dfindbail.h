// La fenêtre « Recherche d'un bail » : trouve un bail de loyer ou de fermage.
// The lease search DFindBail, "Recherche d'un bail", for rents or farm leases: a name, digits of a
// lease number, an account code or an amount still due; each lease listed with its owner, tenant
// and amount due, ended leases in the "PARTI" style. Driven by command(): "INIT" fixes the lease
// table from iGestion and empties the list, "FIND" searches Text1. res answers "0" (loaded, Esc),
// "-1" (nothing found), "-2" ("Nouveau compte...") or the chosen lease's NUM.
#pragma once

#include "rents/records/rentsearch.h"
#include "rents/ui/common/rentfinddialog.h"

namespace kvb {

class DFindBail : public RentFindDialog {
    Q_OBJECT
public:
    DFindBail();

    int iGestion = 1; // 1 rents, 2 farm leases
    QPushButton* Command3; // "Annuler"

    // The row shows an ended lease. Tests alone: the tests read the window's state through it.
    bool RowEnded(int row) const;
    void ChooseRow(int row) override;

protected:
    void OnLoad() override;
    void Unloaded() override;
    void OnCommand(const QString& name, const QString& argument) override;
    void Chercher() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void find();
};

} // namespace kvb
