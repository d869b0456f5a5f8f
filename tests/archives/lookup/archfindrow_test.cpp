/*
 * Builds an archive by hand beside the fixture's open-year database and checks the cells that
 * FillArchFindRow makes for one archived account. Row reads the account from the archive and
 * passes both databases, because the cells depend on whether the open year still has the account.
 * The tests cover an account found in both, one found in the archive alone, and the balances
 * hidden from some profiles.
 */
#include "archives/lookup/archfindrow.h"

#include "archives/store/archivetables.h"
#include "tests/archives/archivefixture.h"

namespace {

class ArchFindRowTest : public kvbtest::ArchiveTest {
protected:
    void SetUp() override
    {
        ArchiveTest::SetUp();
        QDir().mkpath(path("data/ANT"));
        archive = platform::db::Database::Create(path("data/ANT/ARCH_KVB.MDB"));
        opened_.push_back(archive);
        kvb::CreateArchCptTables(archive);
    }

    // The date of the last movement is null unless given, so a test that omits it makes the row
    // find the date in the ECR lines.
    void AddArchiveAccount(int num, const QString& classe, const QString& ncpt, double debit, double credit,
                           int confidentiel = 0, const platform::Variant& dernmvt = platform::Variant::Null())
    {
        archive.Execute("INSERT INTO CPT (NUM, CLASSE, NCPT, LIB, REF, DEBIT, CREDIT, CONFIDENTIEL, DERNMVT, JFC_CODPOST, "
                        "JFC_VILLE) VALUES (?, ?, ?, 'DUPONT', 'ANC', ?, ?, ?, ?, '75001', 'PARIS')",
                        {num, classe, ncpt, debit, credit, confidentiel, dernmvt});
    }

    // The recordset stands on the account's row when it is passed on, so the account must have
    // been added first.
    kvb::ArchFindRowCells Row(int num, int profil = 1)
    {
        platform::db::Recordset rs =
            archive.OpenRecordset("SELECT * FROM CPT WHERE NUM=?", platform::db::dbOpenSnapshot, {num});
        return kvb::FillArchFindRow(rs, archive, db, profil);
    }

    platform::db::Database archive;
};

TEST_F(ArchFindRowTest, AnAccountOfTheOpenYearShowsItsCurrentValues)
{
    AddArchiveAccount(10, "4110", "000457", 30, 100);
    db.Execute("INSERT INTO CPT (NUM, NCPT, CLASSE, TYPE, LIB, REF, DEBIT, CREDIT, DERNMVT, JFC_CODPOST, JFC_VILLE) "
               "VALUES (10, '000457', '4110', 0, 'DUPONT', 'NEW', 0, 0, ?, '69000', 'LYON')",
               {QDate(2021, 3, 15)});
    // Entry 1 repeats the 70 that the archive already gives (100 - 30). Counting it as well would
    // show 115 instead of 45.
    AddLine(1, QDate(2021, 1, 1), 1, 10, 70.0);
    AddLine(4, QDate(2021, 3, 15), 1, 10, -25.0);

    const kvb::ArchFindRowCells cells = Row(10);
    EXPECT_TRUE(cells.inCurrentYear);
    EXPECT_EQ(cells.numero, "4110-000457");
    EXPECT_EQ(cells.ref, "NEW");
    // The parentheses mark a movement taken from the open year; a gone account shows its date
    // without them.
    EXPECT_EQ(cells.mouvement, "(15/03/2021)");
    EXPECT_DOUBLE_EQ(cells.solde, 45.0); // 100 - 30, and this year's lines but the opening one
    EXPECT_EQ(cells.affaire, "69000 LYON");
}

TEST_F(ArchFindRowTest, AGoneAccountShowsItsLatestArchivedLine)
{
    AddArchiveAccount(11, "4110", "000458", 0, 10);
    archive.Execute("INSERT INTO ECR (NOECR, NUMCPT, [DATE], MT) VALUES (5, 11, ?, 10)", {QDate(2019, 5, 6)});
    // This later line, entry 1 with a zero amount, must not pass for a movement: the expected date
    // stays 06/05/2019.
    archive.Execute("INSERT INTO ECR (NOECR, NUMCPT, [DATE], MT) VALUES (1, 11, ?, 0)", {QDate(2020, 1, 1)});
    const kvb::ArchFindRowCells cells = Row(11);
    EXPECT_FALSE(cells.inCurrentYear);
    EXPECT_EQ(cells.mouvement, "06/05/2019");
    EXPECT_EQ(cells.ref, "ANC");
}

TEST_F(ArchFindRowTest, RestrictedProfilesSeeNoConfidentialNorGeneralBalance)
{
    AddArchiveAccount(12, "4110", "000459", 0, 10, 1);
    // An empty class makes this a general account. Its balance is hidden from profile 2 although
    // it is not marked confidential.
    AddArchiveAccount(13, "", "51200000", 0, 10);
    const struct {
        int num;
        int profil;
        bool blank;
    } cases[] = {{12, 1, false}, {12, 2, true}, {12, 3, true}, {13, 1, false}, {13, 2, true}};
    for (const auto& c : cases)
        EXPECT_EQ(Row(c.num, c.profil).soldeBlank, c.blank) << c.num << " " << c.profil;
}

} // namespace
