// The party search ("Recherche d'un intervenant"): the parties, or the beneficiaries, whose name
// holds the searched text; "Nouveau..." opens the record of a new party.
#pragma once

#include "accounts/ui/searchlistdialog.h"

namespace kvb {

class DFindInterv : public SearchListDialog {
    Q_OBJECT
public:
    explicit DFindInterv(QWidget* parent = nullptr);

    bool benefOnly = false;

protected:
    platform::db::Recordset Query(const QString& text) override;
};

// The NUM of the party chosen, 0 or less when none. "Nouveau..." (offered with showNew) opens the
// party window for a party of class classe linked to account numCpt and answers the new party.
qint32 FindIntervenant(const QString& text, bool showNew, const QString& classe, qint32 numCpt, bool benefOnly);

} // namespace kvb
