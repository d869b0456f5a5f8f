/*
 * Finds a function by the name a Jet text uses and registers the same tables on an SQLite
 * connection. Both walk the four callable families, so a name the lookup accepts is one that
 * registration has covered; the operators are added in a separate pass. An SQLite refusal becomes
 * a thrown Error.
 */
#include "platform/db/jet/jetfunctioncatalog.h"

#include "platform/db/jet/jetregistration.h"
#include "platform/db/jet/jetsql.h"

#include "platform/vb/variant/error.h"

#include <sqlite3.h>

#include <array>

namespace platform::db {

namespace {

// Families a Jet text may call by name; the operators are registered but not callable.
std::array<std::span<const JetFunction>, 4> jetCatalogCallable()
{
    return {JetTextFunctions(), JetConversionFunctions(), JetDateFunctions(), JetMathFunctions()};
}

void jetCatalogRegister(sqlite3* connection, const JetFunction& function)
{
    const QByteArray name = JetSqliteName(function).toUtf8();
    // The deterministic flag lets SQLite reuse a result for equal arguments, so it must stay off
    // for a function whose answer can change between calls.
    const int flags = SQLITE_UTF8 | (function.deterministic ? SQLITE_DETERMINISTIC : 0);
    // One registration per accepted count, so SQLite refuses any other.
    for (int count = function.minArgs; count <= function.maxArgs; ++count) {
        // ROUND takes 1 to 2 arguments, so JET_ROUND is registered twice, once for each count.
        JetCheckRegistration(sqlite3_create_function_v2(connection, name.constData(), count, flags, nullptr,
                                                        function.call, nullptr, nullptr, nullptr));
    }
}

} // namespace

const JetFunction* FindJetFunction(const QString& name)
{
    QString upper = name.toUpper();
    // Only one "$" goes: "left$" finds LEFT, while "LEFT$$" is looked up as "LEFT$".
    if (upper.endsWith(QLatin1Char('$')))
        upper.chop(1);
    for (const std::span<const JetFunction>& family : jetCatalogCallable()) {
        for (const JetFunction& function : family) {
            if (upper == QLatin1String(function.name))
                return &function;
        }
    }
    return nullptr;
}

QString JetSqliteName(const JetFunction& function)
{
    return QLatin1String("JET_") + QLatin1String(function.name);
}

void JetCheckRegistration(int sqliteResult)
{
    // The SQLite code goes into the message. A throw stops registration midway, leaving the
    // functions already added on the connection.
    if (sqliteResult != SQLITE_OK)
        throw Error(3000, QStringLiteral("Erreur réservée (%1) ; il n'y a aucun message pour cette erreur.")
                              .arg(sqliteResult));
}

void RegisterJetFunctions(sqlite3* connection)
{
    RegisterJetCollation(connection);
    RegisterJetAggregates(connection);
    for (const std::span<const JetFunction>& family : jetCatalogCallable()) {
        for (const JetFunction& function : family)
            jetCatalogRegister(connection, function);
    }
    for (const JetFunction& function : JetOperatorFunctions())
        jetCatalogRegister(connection, function);
}

} // namespace platform::db
