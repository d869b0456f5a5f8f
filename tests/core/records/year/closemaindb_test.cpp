/*
 * Checks that closing the main database also closes its recordsets and clears the global handles,
 * that closing again does no harm, and that the file can be reopened and installed with its data
 * intact.
 */
#include "core/records/year/closemaindb.h"
#include "core/records/prefs/prefs.h"
#include "platform/vb/variant/error.h"
#include "tests/core/maindbfixture.h"

namespace {

using kvb::Pref;

class CloseMainDbTest : public kvbtest::MainDbTest {};

TEST_F(CloseMainDbTest, TheYearAndItsRecordsetsAreClosedAndForgotten)
{
    PutPref(db, Pref::DateComptable, QStringLiteral("31/12/2019"));
    kvb::PrefRs().Requery();
    ASSERT_EQ(kvb::ReadPref(Pref::DateComptable), QStringLiteral("31/12/2019"));
    // A second handle, kept across the close: the global one becomes nothing, so only this one can
    // show that the recordset itself was closed.
    platform::db::Recordset pref = kvb::PrefRs();

    kvb::CloseMainDb();

    EXPECT_FALSE(db.IsOpen());
    EXPECT_FALSE(kvb::MainDbOpen());
    EXPECT_TRUE(kvb::MainDb().isNothing());
    EXPECT_TRUE(kvb::PrefRs().isNothing());
    EXPECT_THROW(pref.MoveFirst(), platform::Error);
    // Without a database a preference reads as empty instead of raising an error.
    EXPECT_EQ(kvb::ReadPref(Pref::DateComptable), QString());
    // Opened again, as after a compaction.
    db = platform::db::Database::Open(path(QStringLiteral("data/KVB.MDB")));
    kvb::InstallMainDb(db);
    EXPECT_EQ(kvb::ReadPref(Pref::DateComptable), QStringLiteral("31/12/2019"));
}

TEST_F(CloseMainDbTest, ClosingTwiceOrADatabaseAlreadyClosedIsHarmless)
{
    kvb::CloseMainDb();
    kvb::CloseMainDb();
    EXPECT_FALSE(db.IsOpen());

    db = platform::db::Database::Open(path(QStringLiteral("data/KVB.MDB")));
    kvb::InstallMainDb(db);
    // Closes the database behind the routine's back: the global handle remains but its database is
    // shut, and CloseMainDb must still clear it.
    kvb::MainDb().Close();
    kvb::CloseMainDb();
    EXPECT_TRUE(kvb::MainDb().isNothing());
    db = platform::db::Database::Open(path(QStringLiteral("data/KVB.MDB")));
}

} // namespace
