// The program-wide recordsets of the open accounting-year database, opened at each opening and
// opened again after a feature closed and reopened the database, and the rebuild of an empty
// account-number table CPTNUM from the demonstration model.
#pragma once

#include <QString>

namespace kvb {

// The model database whose account-number ranges an empty CPTNUM is rebuilt from.
inline const QString CptNumModelPath = QStringLiteral("C:\\VEVAZUZ\\KVB\\ZIVUVU.MDB");

// At the opening: the parameter dynaset and the table-type recordsets of maindb.h on the open
// database, then an empty CPTNUM rebuilt.
void OpenProgramRecordsets();

// After a feature reopened the database: the parameter dynaset, CPTNUM, CPT, ECR, IMMEUBLE and
// LOT again (the other recordsets are not reopened), CPTNUM rebuilt when empty, and the
// workstation set-up again (number, printing settings, lock file).
void ReopenRecordsets();

// When CPTNUM of the open database is empty: one row per row of the model's CPTNUM
// ("C:\VEVAZUZ\KVB\ZIVUVU.MDB"), with its ALPHA, NUMINDEX 1, 2, 3… and as LASTNUM the last three
// digits of the highest auxiliary account of the range prefix (001, 002…), 0 when none. Without
// the model the table stays empty: the automatic numbering then finds no range.
void InitCptNumFromModel();

} // namespace kvb
