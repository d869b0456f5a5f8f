// Jet's First and Last aggregates: the value of the first (last) row each group reads, Null
// included, in the order SQLite reads the rows.
#include "platform/db/jet/jetregistration.h"

#include <sqlite3.h>

namespace platform::db {

namespace {

sqlite3_value** jetAggregateSlot(sqlite3_context* context, bool create)
{
    return static_cast<sqlite3_value**>(sqlite3_aggregate_context(context, create ? sizeof(sqlite3_value*) : 0));
}

void jetAggregateFirstStep(sqlite3_context* context, int, sqlite3_value** argv)
{
    sqlite3_value** slot = jetAggregateSlot(context, true);
    if (slot && !*slot)
        *slot = sqlite3_value_dup(argv[0]);
}

void jetAggregateLastStep(sqlite3_context* context, int, sqlite3_value** argv)
{
    sqlite3_value** slot = jetAggregateSlot(context, true);
    if (!slot)
        return;
    sqlite3_value_free(*slot);
    *slot = sqlite3_value_dup(argv[0]);
}

void jetAggregateFinal(sqlite3_context* context)
{
    sqlite3_value** slot = jetAggregateSlot(context, false);
    if (!slot || !*slot) {
        sqlite3_result_null(context);
        return;
    }
    sqlite3_result_value(context, *slot);
    sqlite3_value_free(*slot);
    *slot = nullptr;
}

} // namespace

void RegisterJetAggregates(sqlite3* connection)
{
    JetCheckRegistration(sqlite3_create_function_v2(connection, "JET_FIRST", 1, SQLITE_UTF8, nullptr, nullptr,
                                                    jetAggregateFirstStep, jetAggregateFinal, nullptr));
    JetCheckRegistration(sqlite3_create_function_v2(connection, "JET_LAST", 1, SQLITE_UTF8, nullptr, nullptr,
                                                    jetAggregateLastStep, jetAggregateFinal, nullptr));
}

} // namespace platform::db
