#include "schema/newyear/newyeardb.h"

#include "schema/catalogue/newdatabase.h"
#include "schema/newyear/newyearchart.h"
#include "schema/newyear/newyearopening.h"
#include "schema/newyear/newyearprefs.h"
#include "schema/newyear/newyearrows.h"
#include "schema/newyear/newyeartariff.h"

namespace kvb {

platform::db::Database CreateNewYearDb(const QString& path, const NewYearFacts& facts)
{
    return CreateAccountingYearDb(path, [&facts](platform::db::Database& db) {
        WriteNewYearRows(db, facts);
        for (const auto& [num, value] : NewYearPrefs(facts))
            WriteDbPref(db, num, value);
        // The chart is there from the year's first day, where its entry 1 stands.
        WriteNewYearChart(db, NewYearReopening(facts));
        WriteNewYearOpening(db, NewYearReopening(facts));
        WriteNewYearTariffs(db);
    });
}

} // namespace kvb
