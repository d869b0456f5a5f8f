#include "core/ini/inikeys.h"
#include "core/settings/programini.h"
#include "core/workstation/posts/workstation.h"
#include "print/cheques/chequebook.h"
#include "tests/core/maindbfixture.h"

// A namespace of its own: the test program is built in batches of files.
namespace chequebooktest {

class ChequebookTest : public kvbtest::MainDbTest {
protected:
    void SetUp() override
    {
        MainDbTest::SetUp();
        db.Execute("CREATE TABLE CPT (NUM COUNTER, NCPT TEXT(8), JL TEXT(2), NCOPIES TEXT(10), NOMIMP TEXT(60), "
                   "DERNLC LONG, DERNLC2 LONG, DERNLC3 LONG)");
        AllowZeroLength(db);
        saved_ = kvb::Workstation();
    }

    void TearDown() override
    {
        kvb::Workstation() = saved_;
        MainDbTest::TearDown();
    }

    void journal(const QString& jl, const QString& ncpt, const QString& copies)
    {
        db.Execute("INSERT INTO CPT (NCPT, JL, NCOPIES, NOMIMP, DERNLC, DERNLC2, DERNLC3) VALUES (?, ?, ?, "
                   "'Imprimante chèques', 124, 200, 9999999)",
                   {ncpt, jl, copies});
    }

    qint64 field(const QString& jl, const QString& name)
    {
        platform::db::Recordset rs = db.OpenRecordset("SELECT " + name + " FROM CPT WHERE JL=?", 0, {jl});
        const qint64 value = platform::CLng(rs.Value(name));
        rs.Close();
        return value;
    }

private:
    kvb::WorkstationSettings saved_;
};

TEST_F(ChequebookTest, CopiesAreOneToNineElseOne)
{
    const std::pair<const char*, int> cases[] = {{"0", 1}, {"10", 1}, {"", 1}, {"deux", 1}, {"9", 9}, {"2.5", 2}, {"3", 3}};
    int n = 0;
    for (const auto& [copies, expected] : cases) {
        const QString jl = QStringLiteral("J%1").arg(n++);
        journal(jl, "51200000", QString::fromUtf8(copies));
        EXPECT_EQ(kvb::GetChequeCopies(jl), expected) << copies;
    }
}

TEST_F(ChequebookTest, PrinterComesFromTheIniInIniMode)
{
    journal("BQ", "51200000", "1");
    EXPECT_EQ(kvb::GetChequePrinter("BQ"), QStringLiteral("Imprimante chèques"));
    kvb::WriteIniKey("LCR", "MODE", "ini", kvb::FindProgramIni());
    EXPECT_EQ(kvb::GetChequePrinter("BQ"), QString());
    kvb::WriteIniKey("LCR", "JLBQ", "Imprimante du bureau", kvb::FindProgramIni());
    EXPECT_EQ(kvb::GetChequePrinter("BQ"), QStringLiteral("Imprimante du bureau"));
}

TEST_F(ChequebookTest, ChequebookFollowsTheAccountAndTheWorkstation)
{
    journal("CA", "51100000", "1");
    journal("BQ", "51200000", "1");
    kvb::Workstation().ReceiptLayout = 2;
    kvb::Workstation().ChequeLayout = 3;
    EXPECT_EQ(kvb::GetNextChequeNo("CA"), QStringLiteral("0000201"));
    EXPECT_EQ(kvb::GetNextChequeNo("BQ"), QStringLiteral("0000000"));
    kvb::SetLastChequeNo("CA", "0000207");
    EXPECT_EQ(field("CA", "DERNLC2"), 207);
    EXPECT_EQ(field("CA", "DERNLC"), 124);
    kvb::SetLastChequeNo("BQ", "0000015");
    EXPECT_EQ(field("BQ", "DERNLC3"), 15);
    kvb::Workstation().ChequeLayout = 0;
    EXPECT_EQ(kvb::GetNextChequeNo("BQ"), QStringLiteral("0000125"));
}

TEST_F(ChequebookTest, JournalWithoutAccountGivesDefaults)
{
    EXPECT_EQ(kvb::GetChequeCopies("ZZ"), 1);
    EXPECT_EQ(kvb::GetChequePrinter("ZZ"), QString());
    EXPECT_EQ(kvb::GetNextChequeNo("ZZ"), QString());
    kvb::SetLastChequeNo("ZZ", "12");
    EXPECT_EQ(Count(db, "CPT"), 0);
}

} // namespace chequebooktest
