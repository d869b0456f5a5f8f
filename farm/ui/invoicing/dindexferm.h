// La fenêtre « Fermages à indexer » : les baux à indexer, leur loyer actuel et nouveau.
// The indexation dialog DIndexFerm, "Fermages à indexer": the leases due at a date or period with
// their current and new rent (farm rents by the departmental indices, or housing rents by the
// I.R.L.), the last departmental indices, the two "Modifier" buttons that refresh the lists, and
// "Mémoriser les révisions".
#pragma once

#include "farm/indexation/farmrentindexation.h"
#include "platform/db/files/database.h"
#include "platform/ui/controls/controlarray.h"
#include "platform/ui/windows/window.h"

#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <functional>

namespace kvb::farm {

class DIndexFerm : public platform::ui::Window {
    Q_OBJECT
public:
    // indexStore: the rent-index store, for the housing rents and "Modifier les indices INSEE...".
    explicit DIndexFerm(std::function<platform::db::Database()> indexStore);

    QLabel* Label1;            // "Derniers indices départementaux définis :"
    QTableWidget* MSFlexGrid1; // departmental indices (farm rents only)
    QLabel* Label2;            // "Baux à indexer :"
    QTableWidget* MSFlexGrid2; // leases
    // 0 "Modifier...", 1 "Annuler", 2 "Modifier les indices INSEE...", 3 "Mémoriser les révisions"
    platform::ui::ControlArray<QPushButton> Command1;

    // 1 once the revisions were memorised.
    int retVal = 0;

    // Lists the leases due at sPer for the kind (1 farm rents, 2 housing rents) and department
    // ("" for all); answers how many.
    int init(const QString& sPer, int indic, const QString& sDEP);
    void InitIndices();
    void Memoriser();

protected:
    void OnLoad() override;

private:
    void refresh();
    FarmIndexationKind kind() const { return FarmIndexationKind(indic_); }

    std::function<platform::db::Database()> indexStore_;
    FarmIndexationList list_;
    QString sPer_;
    QString sDep_;
    int indic_ = 1;
};

// The "Indexation des fermages..." (kind 1) and "Indexation des loyers d'habitation..." (kind 2)
// entries: the date or period asked, the undo of the last indexation when it is entered again,
// else the dialog.
void RunFarmIndexation(int kind, const QString& caption, const std::function<platform::db::Database()>& indexStore);

} // namespace kvb::farm
