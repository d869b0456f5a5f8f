// La fenêtre « Départements » : les départements des fermages.
// The departments' dialog DDepart, "Départements": the departments by number, added and modified
// through the question dialog's "Département" form, deleted unless commodities or leases hold
// them.
#pragma once

#include "farm/ui/references/farmtabledialog.h"
#include "platform/db/files/database.h"

namespace kvb::farm {

class DDepart : public FarmTableDialog {
    Q_OBJECT
public:
    explicit DDepart(platform::db::Database db);

    // Refills the list and selects its first line.
    void init();

    void Ajouter() override;
    void Modifier() override;
    void Supprimer() override;

protected:
    void OnLoad() override;

private:
    // The question dialog's "Département" form; true when the user confirmed it.
    bool ask(const QString& caption, qint32 num, const QString& nodep, const QString& lib, QString& newNodep, QString& newLib);

    platform::db::Database db_;
};

} // namespace kvb::farm
