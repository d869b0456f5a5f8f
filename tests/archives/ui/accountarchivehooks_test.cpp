/*
 * Reaches the archives through the hooks that the account windows call, once
 * InstallAccountArchiveHooks has filled them. One test reads a client's lines with and without the
 * archived years; the other looks for accounts of the same title and opens the history of one. The
 * hooks, the current user and the open archive are shared by the whole program, so they are put
 * back or closed as the tests go.
 */
#include "accounts/entries/clientlines.h"
#include "accounts/ui/hooks/cptarchivehooks.h"
#include "archives/ui/accountarchivehooks.h"
#include "archives/ui/arch_fhisto.h"
#include "core/users/currentuser.h"
#include "tests/archives/archivefixture.h"
#include "tests/support/dialogscript.h"
#include "tests/support/whenshownmodal.h"

#include <QTimer>

namespace {

// The archive of 2020 holds the client DUPONT (NUM 10, still in the open year) and the owner
// DUPONT (NUM 12, gone); the open year holds the client's 2021 lines.
class AccountArchiveHooksTest : public kvbtest::ArchiveTest {
protected:
    // The archive is generated before the open-year rows are added, so the 2021 line can only come
    // from the open database.
    void SetUp() override
    {
        ArchiveTest::SetUp();
        platform::db::Database y2020 = AddYear(2020);
        AddYearAccount(y2020, 10, "000457", "4110", "DUPONT");
        AddYearAccount(y2020, 12, "000460", "4112", "DUPONT");
        AddYearLine(y2020, 5, QDate(2020, 3, 1), 10, 100.0, "VERSEMENT");
        GenerateArchive();
        db.Execute("INSERT INTO CPT (NUM, NCPT, CLASSE, TYPE, LIB, DEBIT, CREDIT) VALUES (10, '000457', '4110', 0, "
                   "'DUPONT', 0, 0)");
        AddLine(3, QDate(2021, 2, 1), 1, 10, -20.0, "FRAIS");
        kvb::CurrentUser().PROFIL = 1;
        kvb::archives::InstallAccountArchiveHooks();
    }

    // Empty hooks are put back so that later tests do not call into the archives by accident.
    void TearDown() override
    {
        kvb::InstallCptArchiveHooks({});
        kvb::CurrentUser() = {};
        ArchiveTest::TearDown();
    }

    const kvb::CptArchiveHooks& hooks() { return kvb::InstalledCptArchiveHooks(); }
};

TEST_F(AccountArchiveHooksTest, TheClientLinesComeWithTheArchivedYearsWhenAsked)
{
    const QString sql = "SELECT * FROM ECR WHERE NUMCPT=? ORDER BY AVANCE ASC ,NOECR ASC,DATE ASC,NUM ASC";
    std::vector<kvb::ClientLine> lines = kvb::ReadClientLines(hooks().ecrListText(db, sql, {10}, true, 0));
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].cells[kvb::ClLibelle], "VERSEMENT");
    EXPECT_EQ(lines[0].Origin(), kvb::ClientLineArchive);
    EXPECT_EQ(lines[1].cells[kvb::ClLibelle], "FRAIS");
    EXPECT_EQ(lines[1].Origin(), kvb::ClientLineOpenYear);
    // The balance runs on from the archived line into the open year: 100 - 20 = 80.
    EXPECT_EQ(lines[1].Number(kvb::ClSolde), 80.0);

    lines = kvb::ReadClientLines(hooks().ecrListText(db, sql, {10}, false, 0));
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].cells[kvb::ClLibelle], "FRAIS");
}

TEST_F(AccountArchiveHooksTest, TheArchivedNamesakesAndTheirHistory)
{
    // Account 12 is found by its title, DUPONT, and account 10 does not list itself.
    const QList<kvb::LinkedCpt> linked = hooks().archivedLinked(10);
    ASSERT_EQ(linked.size(), 1);
    EXPECT_EQ(linked[0].num, 12);
    EXPECT_EQ(linked[0].classe, "4112");
    EXPECT_EQ(linked[0].ncpt, "000460");
    // Closed here so that the history hook has to open the archive itself.
    kvb::CloseArchDb();

    bool shown = false;
    kvbtest::WhenShownModal<kvb::Arch_FHisto>([&](kvb::Arch_FHisto& history) {
        shown = true;
        EXPECT_EQ(history.Text1[0]->text(), "4112-000460");
        // The short delay lets the window finish opening before it is closed; without a close the
        // modal call would not return.
        QTimer::singleShot(20, &history, [&history] { history.close(); });
    });
    hooks().history(12);
    EXPECT_TRUE(shown);
    EXPECT_TRUE(kvb::ArchDb().isNothing()) << "the archive is closed after the look";
    EXPECT_FALSE(hooks().pjExist("10"));
}

} // namespace
