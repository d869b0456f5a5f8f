// La fenêtre « Denrées » : les denrées d'un département et leurs prix.
// The commodities' dialog DDenrees, "Denrées": a department chosen in Combo1, its commodities
// with their prices of this year and the year before, added and modified through the question
// dialog's "Denrée" form, deleted unless a lease names them.
#pragma once

#include "farm/reference/commodities.h"
#include "farm/ui/references/farmtabledialog.h"
#include "platform/db/files/database.h"

#include <QComboBox>

namespace kvb::farm {

class DDenrees : public FarmTableDialog {
    Q_OBJECT
public:
    explicit DDenrees(platform::db::Database db);

    QComboBox* Combo1;

    // The grid filled with the department's commodities, the first selected.
    void InitListe(qint32 numDep);

    void Ajouter() override;
    void Modifier() override;
    void Supprimer() override;

protected:
    void OnLoad() override;

private:
    qint32 department() const;
    // The question dialog's "Denrée" form over commodity (its fields replaced on "Ok"); true then.
    bool ask(const QString& caption, Commodity& commodity, bool filled);

    platform::db::Database db_;
};

} // namespace kvb::farm
