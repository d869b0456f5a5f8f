/*
 * Checks that the optimisation removes rows dated before the limit set by the reopening date, and
 * reconciliation rows of journals that are not bank journals. SetUp puts rows on either side of
 * each limit, and ExpectOptimised holds the result that the direct call and the full rebuild must
 * both reach. The last test clears the reopening date and expects nothing to happen.
 */
#include "schema/rebuild/optimisetables.h"

#include "core/records/year/maindb.h"
#include "schema/rebuild/rebuildblocking.h"
#include "tests/schema/ledgerfixture.h"

#include <QDate>
#include <QDir>

namespace {

using kvb::Pref;

// Reopening on 01/07/2024: rows dated before 01/01/2024 are old enough to go.
class OptimiseTablesTest : public kvbtest::LedgerTest {
protected:
    void SetUp() override
    {
        LedgerTest::SetUp();
        kvb::WritePref(Pref::DateComptable, QStringLiteral("15/07/2024"));
        kvb::WritePref(Pref::DateReouvertureExercice, QStringLiteral("01/07/2024"));
        AddAccount("51210000", "", 2, "01", "BANQUE");
        AddAccount("53000000", "", 2, "02", "CAISSE");
        // One day before the limit, the limit itself, and no date. In VRTVALID only the middle row
        // survives, so the limit day is kept and a row without a date goes.
        for (const QVariant& date : {QVariant(QDate(2023, 12, 31)), QVariant(QDate(2024, 1, 1)), QVariant()}) {
            const platform::Variant value = date.isNull() ? platform::Variant::Null() : platform::Variant(date.toDate());
            db.Execute("INSERT INTO VRTVALID ([DATE]) VALUES (?)", {value});
            db.Execute("INSERT INTO MODIFPARAM (VAR, [DATE]) VALUES ('X', ?)", {value});
        }
        db.Execute("INSERT INTO RBQ (NUMJRL, PIECE) VALUES (1, 'P1')");
        db.Execute("INSERT INTO RBQ (NUMJRL, PIECE) VALUES (2, 'P9')");
        // P1 and P2 are equally old, but only P1 is named by a row of the bank journal in RBQ, so
        // P2 goes. P3 is kept by its date alone.
        db.Execute("INSERT INTO LCRI (PIECE, [DATE]) VALUES ('P1', ?)", {QDate(2023, 6, 1)});
        db.Execute("INSERT INTO LCRI (PIECE, [DATE]) VALUES ('P2', ?)", {QDate(2023, 6, 1)});
        db.Execute("INSERT INTO LCRI (PIECE, [DATE]) VALUES ('P3', ?)", {QDate(2024, 6, 1)});
    }

    void ExpectOptimised()
    {
        EXPECT_EQ(Count("VRTVALID"), 1);
        EXPECT_EQ(Count("VRTVALID", "[DATE]=?", {QDate(2024, 1, 1)}), 1);
        EXPECT_EQ(Count("MODIFPARAM", "[DATE]=?", {QDate(2024, 1, 1)}), 1);
        EXPECT_EQ(Count("MODIFPARAM", "[DATE]<? OR [DATE]=NULL", {QDate(2024, 1, 1)}), 0);
        // The cash journal 53 is no bank journal.
        EXPECT_EQ(Count("RBQ"), 1);
        EXPECT_EQ(Count("RBQ", "PIECE='P1'"), 1);
        // A payment document still in the reconciliation stays whatever its date.
        EXPECT_EQ(Count("LCRI", "PIECE IN ('P1', 'P3')"), 2);
        EXPECT_EQ(Count("LCRI"), 2);
    }
};

TEST_F(OptimiseTablesTest, OldRowsAndOtherJournalsGo)
{
    EXPECT_EQ(kvb::BankJournalNumbers(), QList<int>({1}));
    kvb::OptimiseTables();
    ExpectOptimised();
}

TEST_F(OptimiseTablesTest, RebuildAfterOptimOptimisesRebuildsAndReopens)
{
    kvb::RebuildAfterOptim();

    ASSERT_TRUE(kvb::MainDbOpen());
    // The rebuild leaves the program with a newly opened database, so the fixture takes that
    // handle before it counts anything.
    db = kvb::MainDb();
    ExpectOptimised();
    EXPECT_TRUE(kvb::BlockingErrorText().isEmpty());
    EXPECT_EQ(QDir(path("data-SAV")).entryList(QDir::Files).size(), 1);
    db.Close();
    kvb::ForgetMainDb();
}

TEST_F(OptimiseTablesTest, NothingHappensWithoutReopeningDate)
{
    // An empty date stops the rebuild before its first step: all three VRTVALID rows remain and no
    // data-SAV folder appears.
    kvb::WritePref(Pref::DateReouvertureExercice, QString());
    kvb::RebuildAfterOptim();
    EXPECT_EQ(Count("VRTVALID"), 3);
    EXPECT_FALSE(QDir(path("data-SAV")).exists());
}

} // namespace
