#include "core/records/year/maindb.h"

#include "core/records/recordset/records.h"
#include "core/records/tariff/tariffarticlelists.h"
#include "platform/db/values/daoconstants.h"
#include "platform/vb/variant/error.h"

#include <map>

namespace kvb {

struct MainDbSlot {
    platform::db::Database db;
    platform::db::Recordset pref;
    platform::db::Recordset ecr;
    platform::db::Recordset cpt;
    platform::db::Recordset lot;
    platform::db::Recordset bail;
    platform::db::Recordset varTaxe;
    std::map<QString, platform::db::Recordset> others;
};

namespace {

MainDbSlot& maindb()
{
    static MainDbSlot state;
    return state;
}

platform::db::Recordset maindbOpenTable(platform::db::Database& db, const QString& table,
                                        const QString& index = QStringLiteral("NUM"))
{
    if (!TableExists(table))
        return {};
    platform::db::Recordset rs = db.OpenRecordset(table, platform::db::dbOpenTable);
    if (!index.isEmpty())
        rs.SetIndex(index);
    return rs;
}

// The recordsets only some features use, opened with the others so that they stay open with the
// database. One whose table or index the database lacks (a small database a test builds, an
// RBQ_DT without its index) stays Nothing; the opening goes on.
void maindbOpenOther(MainDbSlot& state, const QString& table, const QString& index)
{
    try {
        state.others[table] = maindbOpenTable(state.db, table, index);
    } catch (const platform::Error&) {
        state.others.erase(table);
    }
}

void maindbOpenCptNum(MainDbSlot& state)
{
    if (TableExists(QStringLiteral("CPTNUM")))
        state.others[QStringLiteral("CPTNUM")] = state.db.OpenRecordset(
            QStringLiteral("SELECT * FROM CPTNUM ORDER BY ALPHA,NUMINDEX"), platform::db::dbOpenDynaset);
}

void maindbOpenPrefEcrCptLot(MainDbSlot& state)
{
    state.pref = state.db.OpenRecordset(QStringLiteral("SELECT * FROM PREF ORDER BY NUM"),
                                        platform::db::dbOpenDynaset);
    state.ecr = maindbOpenTable(state.db, QStringLiteral("ECR"));
    state.cpt = maindbOpenTable(state.db, QStringLiteral("CPT"));
    state.lot = maindbOpenTable(state.db, QStringLiteral("LOT"));
}

void maindbOpenOthers(MainDbSlot& state)
{
    maindbOpenCptNum(state);
    for (const char* table : {"TAXE", "TIERS", "IMMEUBLE", "QUITTANCES", "BAILFERM"})
        maindbOpenOther(state, QLatin1String(table), QStringLiteral("NUM"));
    // APPELS: the rent calls add their lines lease after lease.
    for (const char* table : {"CB_TYPEIMMEUBLE", "FUSION", "MODELE", "APPELS"})
        maindbOpenOther(state, QLatin1String(table), QString());
    maindbOpenOther(state, QStringLiteral("RBQ_DT"), QStringLiteral("RBQDT"));
}

void maindbClose(platform::db::Recordset& rs)
{
    if (!rs.isNothing()) {
        try {
            rs.Close();
        } catch (const platform::Error&) {
            // Already closed with its database: nothing left to release.
        }
    }
    rs = {};
}

} // namespace

platform::db::Database MainDb() { return maindb().db; }
void SetMainDb(const platform::db::Database& db) { maindb().db = db; }
bool MainDbOpen() { return !maindb().db.isNothing() && maindb().db.IsOpen(); }

platform::db::Recordset PrefRs() { return maindb().pref; }
void SetPrefRs(const platform::db::Recordset& rs) { maindb().pref = rs; }
platform::db::Recordset EcrRs() { return maindb().ecr; }
void SetEcrRs(const platform::db::Recordset& rs) { maindb().ecr = rs; }
platform::db::Recordset CptRs() { return maindb().cpt; }
void SetCptRs(const platform::db::Recordset& rs) { maindb().cpt = rs; }
platform::db::Recordset LotRs() { return maindb().lot; }
void SetLotRs(const platform::db::Recordset& rs) { maindb().lot = rs; }
platform::db::Recordset BailRs() { return maindb().bail; }
void SetBailRs(const platform::db::Recordset& rs) { maindb().bail = rs; }
platform::db::Recordset ProgramRecordset(const QString& table)
{
    const auto found = maindb().others.find(table.toUpper());
    return found == maindb().others.end() ? platform::db::Recordset() : found->second;
}
void SetVarTaxeRs(const platform::db::Recordset& rs) { maindb().varTaxe = rs; }

void InstallMainDb(const platform::db::Database& db)
{
    ForgetMainDb();
    // The article lists answer for the database they were read from.
    DropArticleLists();
    MainDbSlot& state = maindb();
    state.db = db;
    maindbOpenPrefEcrCptLot(state);
    state.bail = maindbOpenTable(state.db, QStringLiteral("BAIL"));
    maindbOpenOthers(state);
}

void ReopenMainDbRecordsets()
{
    MainDbSlot& state = maindb();
    for (platform::db::Recordset* rs : {&state.pref, &state.ecr, &state.cpt, &state.lot})
        maindbClose(*rs);
    maindbOpenPrefEcrCptLot(state);
    for (const char* table : {"CPTNUM", "IMMEUBLE"}) {
        const auto found = state.others.find(QLatin1String(table));
        if (found != state.others.end())
            maindbClose(found->second);
    }
    maindbOpenCptNum(state);
    maindbOpenOther(state, QStringLiteral("IMMEUBLE"), QStringLiteral("NUM"));
}

void ForgetMainDb()
{
    MainDbSlot& state = maindb();
    for (platform::db::Recordset* rs : {&state.pref, &state.ecr, &state.cpt, &state.lot, &state.bail, &state.varTaxe})
        maindbClose(*rs);
    for (auto& [table, rs] : state.others)
        maindbClose(rs);
    state.others.clear();
    state.db = {};
}

std::shared_ptr<MainDbSlot> TakeMainDb()
{
    auto taken = std::make_shared<MainDbSlot>(std::move(maindb()));
    maindb() = MainDbSlot();
    return taken;
}

void PutBackMainDb(const std::shared_ptr<MainDbSlot>& slot)
{
    ForgetMainDb();
    // The article lists answer for the database they were read from.
    DropArticleLists();
    maindb() = std::move(*slot);
}

} // namespace kvb
