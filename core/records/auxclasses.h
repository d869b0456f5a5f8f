// The auxiliary-ledger classes of the open year: one per collective account (CPT of TYPE 1), in
// the order the account lists and reports walk them.
#pragma once

#include "platform/db/database.h"

#include <QList>
#include <QString>

namespace kvb {

struct AuxClass {
    QString lib;  // the collective account's label
    qint32 num;   // its NUM
    QString ncpt; // its NCPT; the class code is its first four characters
};

// The collective accounts by NCPT, turned round so that the first class begins with "41" (the
// classes before it go to the end).
QList<AuxClass> LoadClassesAux(platform::db::Database db);

} // namespace kvb
