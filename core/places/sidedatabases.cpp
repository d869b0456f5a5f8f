/*
 * Holds the program-wide handles of the three side databases, each in a function-local static that
 * its getter and setter share. Until a setter has run, the getter returns a default-constructed
 * handle, so the look-ups test isNothing() before IsOpen().
 */
#include "core/places/sidedatabases.h"

namespace kvb {

namespace {

platform::db::Database& sidedatabasesPostcode()
{
    // Built on the first call, which avoids depending on the initialisation order of statics in
    // other source files.
    static platform::db::Database db;
    return db;
}

platform::db::Database& sidedatabasesCommuNaiss()
{
    static platform::db::Database db;
    return db;
}

platform::db::Database& sidedatabasesReference()
{
    static platform::db::Database db;
    return db;
}

} // namespace

platform::db::Database PostcodeDb() { return sidedatabasesPostcode(); }
// Assigns through the returned reference, so the next PostcodeDb() call sees the new handle.
void SetPostcodeDb(const platform::db::Database& db) { sidedatabasesPostcode() = db; }
platform::db::Database CommuNaissDb() { return sidedatabasesCommuNaiss(); }
void SetCommuNaissDb(const platform::db::Database& db) { sidedatabasesCommuNaiss() = db; }
platform::db::Database ReferenceDb() { return sidedatabasesReference(); }
void SetReferenceDb(const platform::db::Database& db) { sidedatabasesReference() = db; }

} // namespace kvb
