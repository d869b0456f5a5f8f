// The open accounting-year database ("the main accounting database") and the program-wide
// recordsets its opener opens once: the parameter dynaset through which ReadPref and WritePref
// work, the table-type recordsets on ECR, CPT, LOT and BAIL with index NUM, and the dated tariff
// variables. Handles share their database or recordset, so what these answer is the live one;
// each is Nothing while no database is open.
#pragma once

#include "platform/db/files/database.h"
#include "platform/db/recordset/recordset.h"

#include <memory>

namespace kvb {

// The open accounting-year database; Nothing before the first opening.
platform::db::Database MainDb();
void SetMainDb(const platform::db::Database& db);
// A database is open: the opener has set one and it is still open.
bool MainDbOpen();

// "SELECT * FROM PREF ORDER BY NUM", a dynaset.
platform::db::Recordset PrefRs();
void SetPrefRs(const platform::db::Recordset& rs);

// Table-type recordsets with index NUM.
platform::db::Recordset EcrRs();
void SetEcrRs(const platform::db::Recordset& rs);
platform::db::Recordset CptRs();
void SetCptRs(const platform::db::Recordset& rs);
platform::db::Recordset LotRs();
void SetLotRs(const platform::db::Recordset& rs);
platform::db::Recordset BailRs();
void SetBailRs(const platform::db::Recordset& rs);

// The other program-wide recordsets, by table name: "SELECT * FROM CPTNUM ORDER BY
// ALPHA,NUMINDEX" (a dynaset); TAXE, TIERS, IMMEUBLE, QUITTANCES and BAILFERM (table-type, index
// NUM); CB_TYPEIMMEUBLE, FUSION and MODELE (table-type, no current index); RBQ_DT (index RBQDT).
// Nothing for a table the open database does not have.
platform::db::Recordset ProgramRecordset(const QString& table);

// "SELECT * FROM VARTAXE ORDER BY NOMVAR,VALDATE DESC", a dynaset; opened by LoadGlobalSettings.
void SetVarTaxeRs(const platform::db::Recordset& rs);

// Makes db the open database and opens on it the parameter dynaset and every other program-wide
// recordset whose table it has (the others stay Nothing). For the
// opener and for tests, which build a small database and install it this way.
void InstallMainDb(const platform::db::Database& db);

// After a feature closed and reopened the database (SetMainDb): the parameter dynaset, CPTNUM,
// CPT, ECR, IMMEUBLE and LOT are opened again on it. The others are not: the features that use
// them after such a reopening open their own.
void ReopenMainDbRecordsets();

// Closes every program-wide recordset and forgets the database (the database itself is left as
// it is: its owner closes it).
void ForgetMainDb();

// The open database with its program-wide recordsets, taken out whole (no database is open
// afterwards) and put back whole, none of its handles closed meanwhile: for another database that
// stands in for the open one for a while (maindbstandin.h). Putting back closes the program-wide
// recordsets opened meanwhile; their database is left to its owner.
struct MainDbSlot;
std::shared_ptr<MainDbSlot> TakeMainDb();
void PutBackMainDb(const std::shared_ptr<MainDbSlot>& slot);

} // namespace kvb
