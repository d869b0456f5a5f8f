// The auxiliary-ledger classes of the open year: one per collective account (CPT of TYPE 1), in
// the order the account lists and reports walk them.
#pragma once

#include "platform/db/files/database.h"

#include <QList>
#include <QString>

namespace kvb {

struct AuxClass {
    QString lib;  // the collective account's label
    qint32 num;   // its NUM
    QString ncpt; // its NCPT; the class code is its first four characters
};

// The classes in NCPT order turned round so that the first class beginning with "41" comes
// first (the classes before it go to the end).
QList<AuxClass> OrderClasses(QList<AuxClass> byNumber);
// The collective accounts of db by NCPT, turned as OrderClasses does.
QList<AuxClass> ReadClassesAux(platform::db::Database db);

} // namespace kvb
