// The VB/Jet functions a Jet SQL text may call, shared by the translator (which checks the
// name and the number of arguments, and needs the kind of the result) and by the
// registration on each connection. Each function is registered as "JET_" + its Jet name, so
// Jet's meaning never meets an SQLite built-in of the same name (date, round, trim, instr…).
#pragma once

#include <QString>
#include <span>

struct sqlite3_context;
struct sqlite3_value;

namespace platform::db {

// What an expression gives, as far as the text tells: the translator picks SQLite operators
// by it (a sum of two numbers stays "+", anything else goes through Jet's rules).
enum class JetExprKind { Unknown, Number, Text, Date, Null, Condition };

using JetScalarCall = void (*)(sqlite3_context*, int, sqlite3_value**);

struct JetFunction {
    const char* name; // Jet's name, upper case
    int minArgs;
    int maxArgs;
    JetExprKind result;
    JetScalarCall call;
    bool deterministic = true;
};

// The functions of each family, defined beside their implementations.
std::span<const JetFunction> JetTextFunctions();
std::span<const JetFunction> JetConversionFunctions();
std::span<const JetFunction> JetDateFunctions();
std::span<const JetFunction> JetMathFunctions();
// What the translator writes for Jet's operators (JET_ADD, JET_LIKE …): registered the same
// way, but no Jet text may call them by name.
std::span<const JetFunction> JetOperatorFunctions();

// A Jet function by name, case ignored, a trailing "$" dropped (LEFT$ is LEFT); null when Jet
// has no such function.
const JetFunction* FindJetFunction(const QString& name);
QString JetSqliteName(const JetFunction& function);

} // namespace platform::db
