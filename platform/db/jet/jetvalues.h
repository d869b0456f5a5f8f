// Values crossing between SQLite and the VB functions behind Jet's SQL functions, in the
// storage conventions: a text that is a stored date ("2020-01-31", "2020-01-31 10:05:00")
// arrives as a Date, so Year(DATECR) or DATECR + 30 work on a Date/Time field; a Date goes
// back as its stored text, a Boolean as -1/0, Currency as a REAL.
#pragma once

#include "platform/vb/variant/error.h"
#include "platform/vb/variant/variant.h"

#include <vector>

struct sqlite3_context;
struct sqlite3_value;

namespace platform::db {

Variant JetValueToVariant(sqlite3_value* value);
void JetResultVariant(sqlite3_context* context, const Variant& value);
// Fails the statement with the error's number and text (see JetFunctionError in jetsql.h).
void JetResultError(sqlite3_context* context, const Error& error);

using JetVariantFunction = Variant (*)(const std::vector<Variant>& args);

// Runs a function over the arguments as Variants; a VB error fails the statement. With
// nullIn set, a Null argument gives Null without calling it (Jet's rule for most functions).
void JetCallVariant(sqlite3_context* context, int argc, sqlite3_value** argv, JetVariantFunction function,
                    bool nullIn);

template <JetVariantFunction F>
void JetNullIn(sqlite3_context* context, int argc, sqlite3_value** argv)
{
    JetCallVariant(context, argc, argv, F, true);
}

template <JetVariantFunction F>
void JetAnyIn(sqlite3_context* context, int argc, sqlite3_value** argv)
{
    JetCallVariant(context, argc, argv, F, false);
}

} // namespace platform::db
