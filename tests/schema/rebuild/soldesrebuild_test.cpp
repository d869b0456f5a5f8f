#include "schema/rebuild/soldesrebuild.h"

#include "platform/db/values/daoconstants.h"
#include "platform/vb/dates/dates.h"
#include "tests/schema/ledgerfixture.h"

#include <span>

namespace {

using kvb::Pref;
using platform::Variant;

// Class 4110 with its collective account, two clients, an income account and the bank journal
// "01"; three posted entries (one dated before the reopening on 01/02/2024), one advance line,
// and stale totals and centralisation rows that the rebuild must replace.
class SoldesRebuildTest : public kvbtest::LedgerTest {
protected:
    void SetUp() override
    {
        LedgerTest::SetUp();
        kvb::WritePref(Pref::DateComptable, QStringLiteral("15/03/2024"));
        kvb::WritePref(Pref::DateReouvertureExercice, QStringLiteral("01/02/2024"));
        collective = AddAccount("41100000", "", 1, "", "CLIENTS");
        client1 = AddAccount("00000001", "4110", 0, "", "DUPONT");
        client2 = AddAccount("00000002", "4110", 0, "", "MARTIN");
        income = AddAccount("70600000", "", 0, "", "HONORAIRES");
        bank = AddAccount("51210000", "", 2, "01", "BANQUE");

        e1Client = AddLine(1, QDate(2024, 3, 5), 1, client1, 100.0);
        e1Income = AddLine(1, QDate(2024, 3, 5), 1, income, -100.0);
        e2Client = AddLine(2, QDate(2024, 3, 10), 1, client2, -40.0, "R*12/02/2024 REGLEMENT");
        e2Income = AddLine(2, QDate(2024, 3, 10), 1, income, 40.0);
        e3Client = AddLine(3, QDate(2024, 1, 15), 1, client1, 25.5);
        e3Income = AddLine(3, QDate(2024, 1, 15), 1, income, -25.5);
        advance = AddLine(4, QDate(2024, 3, 20), 1, client1, 999.0, "AVANCE", 1);

        // What an earlier, faulty centralisation left.
        AddLine(0, QDate(2024, 3, 1), 0, collective, 12345.0, "* CENTRALISATION - 03/2024 *");
        db.Execute("UPDATE CPT SET DEBIT=777, CREDIT=888 WHERE TYPE<>0");
        db.Execute("INSERT INTO SLDCENTRA (NUMCPT, NUMECR, DEBIT, CREDIT) VALUES (?, 1, 5, 5)", {collective});
        // An ordinary account's totals are the posting's: the rebuild leaves them.
        db.Execute("UPDATE CPT SET DEBIT=40, CREDIT=0, CLOSAISIE=1 WHERE NUM=?", {client2});
        db.Execute("UPDATE CPT SET DEBIT=165.5, CREDIT=165.5, CLOSAISIE=1 WHERE NUM=?", {income});
    }

    double Centralisation(int numcpt, const QDate& date, const QString& sign)
    {
        return platform::CDbl(Read("SELECT MT FROM ECR WHERE NOECR=0 AND NUMCPT=? AND [DATE]=? AND MT" + sign + "0",
                                   "MT", {numcpt, date}));
    }

    // A line's running totals, and the centralised mark every posted line carries.
    struct LineTotals {
        int line;
        double debitCpt, creditCpt, debitJnl, creditJnl;
    };
    void ExpectLineTotals(std::span<const LineTotals> table)
    {
        for (const LineTotals& row : table) {
            SCOPED_TRACE(row.line);
            EXPECT_DOUBLE_EQ(EcrField(row.line, "DEBIT_CPT"), row.debitCpt);
            EXPECT_DOUBLE_EQ(EcrField(row.line, "CREDIT_CPT"), row.creditCpt);
            EXPECT_DOUBLE_EQ(EcrField(row.line, "DEBIT_JNL"), row.debitJnl);
            EXPECT_DOUBLE_EQ(EcrField(row.line, "CREDIT_JNL"), row.creditJnl);
            EXPECT_TRUE(platform::CBool(Read("SELECT CENTRALISE FROM ECR WHERE NUM=?", "CENTRALISE", {row.line})));
        }
    }

    int collective = 0, client1 = 0, client2 = 0, income = 0, bank = 0;
    int e1Client = 0, e1Income = 0, e2Client = 0, e2Income = 0, e3Client = 0, e3Income = 0, advance = 0;
};

TEST_F(SoldesRebuildTest, CollectiveAndJournalTotalsComeFromThePostedLines)
{
    kvb::RebuildSoldes();

    EXPECT_DOUBLE_EQ(CptField(collective, "CREDIT"), 125.5);
    EXPECT_DOUBLE_EQ(CptField(collective, "DEBIT"), 40.0);
    // The journal takes every line of its journal on the opposite side.
    EXPECT_DOUBLE_EQ(CptField(bank, "DEBIT"), 165.5);
    EXPECT_DOUBLE_EQ(CptField(bank, "CREDIT"), 165.5);
    EXPECT_DOUBLE_EQ(CptField(client2, "DEBIT"), 40.0);
    EXPECT_DOUBLE_EQ(CptField(income, "DEBIT"), 165.5);
}

TEST_F(SoldesRebuildTest, CentralisationLinesArePerAccountMonthAndSide)
{
    kvb::RebuildSoldes();

    EXPECT_EQ(Count("ECR", "NOECR=0"), 7);
    EXPECT_DOUBLE_EQ(Centralisation(collective, QDate(2024, 3, 1), ">="), 100.0);
    EXPECT_DOUBLE_EQ(Centralisation(collective, QDate(2024, 3, 1), "<"), -40.0);
    // Dated before the reopening: centralised on the reopening month.
    EXPECT_DOUBLE_EQ(Centralisation(collective, QDate(2024, 2, 1), ">="), 25.5);
    EXPECT_DOUBLE_EQ(Centralisation(bank, QDate(2024, 3, 1), "<"), -140.0);
    EXPECT_DOUBLE_EQ(Centralisation(bank, QDate(2024, 3, 1), ">="), 140.0);
    EXPECT_DOUBLE_EQ(Centralisation(bank, QDate(2024, 2, 1), "<"), -25.5);
    EXPECT_DOUBLE_EQ(Centralisation(bank, QDate(2024, 2, 1), ">="), 25.5);
    EXPECT_EQ(platform::CStr(Read("SELECT LIBELLE FROM ECR WHERE NOECR=0 AND [DATE]=?", "LIBELLE",
                                  {QDate(2024, 2, 1)})),
              "* CENTRALISATION - 02/2024 *");
    EXPECT_EQ(Count("ECR", "NOECR=0 AND CENTRALISE=True AND PIECE=''"), 7);
}

TEST_F(SoldesRebuildTest, EachLineCarriesTheRunningTotalsOfItsAccountAndJournal)
{
    kvb::RebuildSoldes();

    const LineTotals table[] = {
        {e1Client, 0, 100, 0, 100},    {e1Income, 100, 0, 100, 100},  {e2Client, 40, 0, 140, 100},
        {e2Income, 100, 40, 140, 140}, {e3Client, 0, 125.5, 140, 165.5}, {e3Income, 125.5, 40, 165.5, 165.5},
    };
    ExpectLineTotals(table);
    // Advance entry is not centralised.
    EXPECT_FALSE(platform::CBool(Read("SELECT CENTRALISE FROM ECR WHERE NUM=?", "CENTRALISE", {advance})));
    EXPECT_DOUBLE_EQ(EcrField(advance, "CREDIT_CPT"), 0.0);
}

TEST_F(SoldesRebuildTest, SldcentraHoldsTheFinalTotalsAndLastLine)
{
    kvb::RebuildSoldes();

    struct Expected {
        int numcpt;
        double debit, credit;
        int lastLine;
    };
    const Expected table[] = {
        {client1, 0, 125.5, e3Client},
        {client2, 40, 0, e2Client},
        {income, 125.5, 40, e3Income},
        {bank, 165.5, 165.5, e3Income},
    };
    EXPECT_EQ(Count("SLDCENTRA"), 4);
    for (const Expected& row : table) {
        SCOPED_TRACE(row.numcpt);
        EXPECT_DOUBLE_EQ(platform::CDbl(Read("SELECT * FROM SLDCENTRA WHERE NUMCPT=?", "DEBIT", {row.numcpt})), row.debit);
        EXPECT_DOUBLE_EQ(platform::CDbl(Read("SELECT * FROM SLDCENTRA WHERE NUMCPT=?", "CREDIT", {row.numcpt})), row.credit);
        EXPECT_EQ(platform::CLng(Read("SELECT * FROM SLDCENTRA WHERE NUMCPT=?", "NUMECR", {row.numcpt})), row.lastLine);
    }
}

TEST_F(SoldesRebuildTest, LastMovementAndClosedAccounts)
{
    kvb::RebuildSoldes();

    const auto lastMovement = [this](int num) { return Read("SELECT DERNMVT FROM CPT WHERE NUM=?", "DERNMVT", {num}); };
    EXPECT_EQ(lastMovement(client1), Variant(QDate(2024, 1, 15)));
    // A label "R*" followed by a date gives that date.
    EXPECT_EQ(lastMovement(client2), Variant(QDate(2024, 2, 12)));
    EXPECT_EQ(lastMovement(collective), Variant(QDate(2024, 2, 1)));
    EXPECT_EQ(lastMovement(bank), Variant(QDate(2024, 1, 15)));
    // A closed account whose balance is not zero is open again; a balanced one stays closed.
    EXPECT_EQ(platform::CLng(Read("SELECT CLOSAISIE FROM CPT WHERE NUM=?", "CLOSAISIE", {client2})), 0);
    EXPECT_EQ(platform::CLng(Read("SELECT CLOSAISIE FROM CPT WHERE NUM=?", "CLOSAISIE", {income})), 1);
}

TEST_F(SoldesRebuildTest, RunningItAgainChangesNothing)
{
    kvb::RebuildSoldes();
    kvb::RebuildSoldes();

    EXPECT_EQ(Count("ECR", "NOECR=0"), 7);
    EXPECT_EQ(Count("SLDCENTRA"), 4);
    EXPECT_DOUBLE_EQ(CptField(collective, "CREDIT"), 125.5);
    EXPECT_DOUBLE_EQ(EcrField(e3Income, "DEBIT_JNL"), 165.5);
}

// A first rebuild writes every line in one pass; once the year is rebuilt, the few lines an entry
// adds are written one by one. Both ways give the same totals, and leave the other lines as they are.
TEST_F(SoldesRebuildTest, AnEntryAddedToARebuiltYearTakesItsTotals)
{
    for (int entry = 10; entry < 30; ++entry) {
        AddLine(entry, QDate(2024, 3, 11), 1, client2, -1.0);
        AddLine(entry, QDate(2024, 3, 11), 1, income, 1.0);
    }
    kvb::RebuildSoldes();
    const int newClient = AddLine(30, QDate(2024, 3, 12), 1, client1, 10.0);
    const int newIncome = AddLine(30, QDate(2024, 3, 12), 1, income, -10.0);

    kvb::RebuildSoldes();

    const LineTotals table[] = {
        {e3Income, 125.5, 40, 165.5, 165.5},
        {newClient, 0, 135.5, 185.5, 195.5},
        {newIncome, 135.5, 60, 195.5, 195.5},
    };
    ExpectLineTotals(table);
    EXPECT_FALSE(platform::CBool(Read("SELECT CENTRALISE FROM ECR WHERE NUM=?", "CENTRALISE", {advance})));
}

TEST_F(SoldesRebuildTest, AFailureLeavesTheBalancesAsTheyWere)
{
    db.Execute("DROP TABLE SLDCENTRA");

    EXPECT_ANY_THROW(kvb::RebuildSoldes());

    EXPECT_DOUBLE_EQ(CptField(collective, "CREDIT"), 888.0);
    EXPECT_EQ(Count("ECR", "NOECR=0"), 1);
}

// A line that is not posted loses the totals and the mark an earlier rebuild left on it, whether
// the lines are read in the table's order or, when an entry number is not an integer, through the
// entry-number index.
TEST_F(SoldesRebuildTest, ALineNotPostedLosesWhatItCarried)
{
    for (const bool integerEntries : {true, false}) {
        SCOPED_TRACE(integerEntries);
        if (!integerEntries)
            db.Execute("UPDATE ECR SET NOECR = 'E3' WHERE NUM IN (" + QString::number(e3Client) + ", "
                           + QString::number(e3Income) + ")",
                       {}, platform::db::dbSQLPassThrough);
        db.Execute("UPDATE ECR SET CENTRALISE=True, DEBIT_CPT=5, CREDIT_CPT=6, DEBIT_JNL=7, CREDIT_JNL=8 WHERE NUM=?",
                   {advance});

        kvb::RebuildSoldes();

        EXPECT_FALSE(platform::CBool(Read("SELECT CENTRALISE FROM ECR WHERE NUM=?", "CENTRALISE", {advance})));
        for (const char* field : {"DEBIT_CPT", "CREDIT_CPT", "DEBIT_JNL", "CREDIT_JNL"})
            EXPECT_DOUBLE_EQ(EcrField(advance, field), 0.0) << field;
        // The posted lines keep their totals: entry 3 comes last either way.
        const LineTotals table[] = {{e2Income, 100, 40, 140, 140}, {e3Income, 125.5, 40, 165.5, 165.5}};
        ExpectLineTotals(table);
    }
}

} // namespace
