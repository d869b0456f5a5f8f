// The side databases the shell opens at start-up in the data folder, beside the accounting-year
// database: the postcode database "CP.MDB" (communes and countries), the birth-commune database
// "Anx\CommuNaiss.MDB" and the reference database "KvbRem.MDB" (the land-registry and tax
// services with their bank details). A missing file stays closed: each handle is then Nothing,
// and the look-ups over it find nothing.
#pragma once

#include "platform/db/files/database.h"

namespace kvb {

// "CP.MDB": tables INSEE and PAYS.
platform::db::Database PostcodeDb();
void SetPostcodeDb(const platform::db::Database& db);

// "Anx\CommuNaiss.MDB": table COMMUNAISS.
platform::db::Database CommuNaissDb();
void SetCommuNaissDb(const platform::db::Database& db);

// "KvbRem.MDB": tables SAGES and PARAM.
platform::db::Database ReferenceDb();
void SetReferenceDb(const platform::db::Database& db);

} // namespace kvb
