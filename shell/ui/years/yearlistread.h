// Reading one accounting-year database for the exercise menu: the few parameters that describe
// it, made into the entry's label. Each reader opens the database shared and closes it again;
// a database that cannot be read raises platform::Error to the caller.
#pragma once

#include "shell/ui/years/yearlist.h"
#include "shell/years/yearlistmodel.h"

namespace kvb {

// The data folder's Offices\Offices.txt [PARAM] NBRE is numerically not 0.
bool IsMultiOfficeSetUp();

// A current database of the data folder ("KVB.MDB" of the office, or another "KVB*.MDB").
ExerciceEntry ReadCurrentYearEntry(const QString& path, bool multiOffice);

// A closed year's copy under "ANT\".
ExerciceEntry ReadArchiveYearEntry(const QString& path, bool multiOffice);

// The demonstration database "ZIVUVU.MDB".
ExerciceEntry ReadDemoYearEntry(const QString& path);

} // namespace kvb
