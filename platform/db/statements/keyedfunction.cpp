/*
 * Lends a caller's in-memory rows to SQL as a function of one connection, registered on
 * construction and removed on destruction. SQLite hands the source back to each call as user data,
 * and the callback finds the key before it reads a number. Source and name are held by pointer,
 * not copied.
 */
#include "platform/db/statements/keyedfunction.h"

#include "platform/db/files/connection.h"
#include "platform/db/files/databasestate.h"
#include "platform/db/jet/jetregistration.h"

#include <sqlite3.h>

namespace platform::db {

namespace {

void keyedNumber(sqlite3_context* context, int count, sqlite3_value** arguments)
{
    auto* source = static_cast<KeyedNumbersSource*>(sqlite3_user_data(context));
    // A Null key stops here: SQLite would read it as 0 and could match a row held under 0.
    const bool held = sqlite3_value_type(arguments[0]) != SQLITE_NULL && source->Find(sqlite3_value_int64(arguments[0]));
    if (count == 1)
        sqlite3_result_int(context, held ? 1 : 0);
    else if (held)
        sqlite3_result_double(context, source->Number(sqlite3_value_int(arguments[1])));
    else
        sqlite3_result_null(context);
}

// Direct only: no view, trigger or index of a file can reach the caller's memory.
constexpr int keyedFlags = SQLITE_UTF8 | SQLITE_DIRECTONLY;

} // namespace

KeyedNumbersFunction::KeyedNumbersFunction(const Database& database, const char* name, KeyedNumbersSource& source)
    : connection_(database.state().Live()), name_(name)
{
    for (const int count : {1, 2})
        JetCheckRegistration(sqlite3_create_function_v2(connection_.handle(), name, count, keyedFlags, &source,
                                                        keyedNumber, nullptr, nullptr, nullptr));
}

KeyedNumbersFunction::~KeyedNumbersFunction()
{
    // Null callbacks remove a function; SQLite registers each argument count separately, so both
    // go.
    for (const int count : {1, 2})
        sqlite3_create_function_v2(connection_.handle(), name_, count, keyedFlags, nullptr, nullptr, nullptr, nullptr,
                                   nullptr);
}

} // namespace platform::db
