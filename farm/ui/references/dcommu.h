// La fenêtre « Communes » : les communes des fermages, ajoutées, modifiées, supprimées.
// The communes' dialog DCommu, "Communes": every commune by number, name and kind, added and
// modified through the record dialog DCommuZ, deleted unless a lease's land-tax row names it,
// and found through the commune search ("Chercher", Command1(4)).
#pragma once

#include "farm/ui/references/farmtabledialog.h"
#include "platform/db/files/database.h"

namespace kvb::farm {

class DCommu : public FarmTableDialog {
    Q_OBJECT
public:
    explicit DCommu(platform::db::Database db);

    void InitListe();
    void Ajouter() override;
    void Modifier() override;
    void Supprimer() override;
    void Chercher();

protected:
    void OnLoad() override;

private:
    platform::db::Database db_;
};

} // namespace kvb::farm
