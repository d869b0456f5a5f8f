// One row of the archive account search: the archive account, completed from the open year when
// the account still exists there (current reference, last movement in parentheses, this year's
// lines numbered above 1 added to the balance). A look-up that fails leaves the archive values.
#pragma once

#include "platform/db/files/database.h"
#include "platform/db/recordset/recordset.h"

#include <QString>

namespace kvb {

struct ArchFindRowCells {
    qint32 num = 0;
    QString numero;
    QString lib;
    QString ref;
    QString affaire;
    QString mouvement;
    double solde = 0;
    bool soldeBlank = false;
    bool consi = false;       // every cell in the "Consi" colour (a 4119 account)
    bool inCurrentYear = false;
    QString classe;
    QString ncpt;
    int confidentiel = 0;
};

// The current row of a result over the archive's CPT; profil is the user's profile.
ArchFindRowCells FillArchFindRow(const platform::db::Recordset& rs, platform::db::Database archive,
                                 platform::db::Database current, int profil);

} // namespace kvb
