// The program-wide table of auxiliary classes: one entry per class row of CPT (TYPE 1), numbered
// from 1, in account-number order turned so that the first client class ("41…") comes first.
// Entry i is shown in account window i; window 0, the general accounts, has no entry.
#pragma once

#include "platform/db/files/database.h"

#include <QString>
#include <vector>

namespace kvb {

struct ClassEntry {
    QString ncpt; // the class row's NCPT; its first four characters are the class code
    QString lib;  // the class title
    qint32 num = 0;

    QString Code() const { return ncpt.left(4); }
};

// Rebuilds the table from the class rows of db (none: the open database), turned to the first
// client class (ReadClassesAux).
void LoadClassesAux(platform::db::Database db = {});
// Puts a table built elsewhere in place (tests, and a caller that already read the rows).
void SetClassesAux(std::vector<ClassEntry> entries);

// 0 when the office keeps no auxiliary ledger.
int ClassCount();
// Entry i, 1 … ClassCount().
const ClassEntry& ClassAt(int i);
// The first entry whose class code is code; 0 when none.
int FindClassEntry(const QString& code);

// "4100" when an entry's code is 4100, else "4110" when one is 4110, else "".
QString GetRacineClasseClient();

} // namespace kvb
