// A beneficiary corrected in the copy of a closed year is corrected in the current year too.
#include "accounts/parties/levies/ifubenefcopy.h"
#include "core/records/year/maindb.h"
#include "core/records/prefs/prefs.h"
#include "platform/os/paths/programfolders.h"
#include "tests/core/maindbfixture.h"
#include "tests/support/queryrows.h"

#include <gtest/gtest.h>

namespace {

// Keeps two databases side by side: db is the current year, archive the copy of a closed one. Both
// have the same INTERV table, and the tests choose which of them is installed as the main
// database.
class IfuBenefCopy : public kvbtest::MainDbTest {
protected:
    void SetUp() override
    {
        MainDbTest::SetUp();
        // The data folder must be set because the archive lies below it, in ANT, under a name that
        // carries the closing date.
        platform::ProgramFolders::setData(path(QStringLiteral("data")));
        archive = CreateAccountingDb(QStringLiteral("data/ANT/KVB31-12-2025.MDB"));
        for (platform::db::Database year : {db, archive}) {
            year.Execute("CREATE TABLE INTERV (NUM LONG, ADR1 TEXT(50), IFU_BENEF LONG, IFU_NOM TEXT(50), CP TEXT(10), "
                         "EMAIL TEXT(50), NOTE TEXT(50))");
            AllowZeroLength(year);
        }
        // Party 1 is a beneficiary in both years, party 2 only in the archive. NOTE differs
        // between the years, to show which fields are copied.
        db.Execute("INSERT INTO INTERV VALUES (1, 'MARTIN', 1, 'MARTIN', '75001', 'a@b.fr', 'ANCIENNE')");
        db.Execute("INSERT INTO INTERV VALUES (2, 'DURAND', 0, 'DURAND', '75002', '', 'ANCIENNE')");
        archive.Execute("INSERT INTO INTERV VALUES (1, 'MARTIN EPOUSE BLANC', 1, 'BLANC', '69001', 'c@d.fr', 'NOUVELLE')");
        archive.Execute("INSERT INTO INTERV VALUES (2, 'DURAND PAUL', 1, 'DURAND', '69002', '', 'NOUVELLE')");
    }

    void TearDown() override
    {
        // The data folder is a program-wide setting, so it is reset here for the tests that
        // follow.
        platform::ProgramFolders::setData(QString());
        MainDbTest::TearDown();
    }

    QStringList current() { return kvbtest::QueryRows(db, "SELECT * FROM INTERV ORDER BY NUM"); }

    platform::db::Database archive;
};

TEST_F(IfuBenefCopy, TheClosedYearsBeneficiaryReachesTheCurrentYear)
{
    // From here on the archive is the year being worked on, and db is the one the copy has to
    // reach.
    kvb::InstallMainDb(archive);
    kvb::WritePref(kvb::Pref::DateComptable, QStringLiteral("31/12/2025"));
    kvb::CopyIfuBenefToCurrentYear(1);
    kvb::CopyIfuBenefToCurrentYear(2);
    // For party 1 the two names, the postcode and the e-mail come from the archive, while NOTE
    // keeps ANCIENNE.
    EXPECT_EQ(current(), QStringList({"1|MARTIN EPOUSE BLANC|1|BLANC|69001|c@d.fr|ANCIENNE", "2|DURAND|0|DURAND|75002||ANCIENNE"}))
        << "a party that is no beneficiary in the current year is left alone; other fields stay";
}

TEST_F(IfuBenefCopy, NothingOutsideAClosedYearsCopy)
{
    const QStringList before = current();
    kvb::WritePref(kvb::Pref::DateComptable, QStringLiteral("31/12/2025"));
    // The date is a year's end, but the main database is still the current year, so there is
    // nowhere to copy to.
    kvb::CopyIfuBenefToCurrentYear(1);
    EXPECT_EQ(current(), before) << "saved in the current year";

    kvb::InstallMainDb(archive);
    // Now the archive is installed, but 30 June is not a year's end. Both conditions have to hold
    // for a copy.
    kvb::WritePref(kvb::Pref::DateComptable, QStringLiteral("30/06/2025"));
    kvb::CopyIfuBenefToCurrentYear(1);
    EXPECT_EQ(current(), before) << "a copy that is not of a year's end";
}

} // namespace
