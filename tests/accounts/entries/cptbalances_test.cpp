/*
 * Checks the balances worked out around an account: the posted balance with its pending lines, the
 * running balances stored with an entry, the linked 4119 accounts and the date on which a line was
 * pointed. Each test writes its own accounts and lines, then compares either the number or the
 * exact text shown. In these lines an AVANCE of 2 marks a held line and 9 one entered in advance.
 * The debit/credit display is a setting shared by the whole program, so it has to be put back
 * after use.
 */
#include "accounts/entries/cptbalances.h"
#include "core/records/prefs/prefs.h"
#include "core/settings/amountsettings.h"
#include "tests/accounts/accountsdbfixture.h"

#include <gtest/gtest.h>

namespace {

class CptBalancesTest : public kvbtest::AccountsDbTest {
protected:
    // Puts the signed display back even when a test ends before doing so itself; otherwise later
    // tests would read amounts with D or C after them.
    void TearDown() override
    {
        kvb::SetSaisieDC(false);
        AccountsDbTest::TearDown();
    }

    // All lines carry the same date, as only the amount and AVANCE matter to these sums.
    void line(int noecr, qint32 account, double mt, int avance)
    {
        addLine(noecr, QDate(2024, 3, 1), avance, account, mt);
    }
};

TEST_F(CptBalancesTest, PendingBalanceWithHeldAndAdvanceLines)
{
    const qint32 client = addAccount("4110", "000001", "DUPONT");
    line(800001, client, -300, 2);
    line(12, client, 50, 9);
    const qint32 quiet = addAccount("4110", "000002", "CALME");
    const qint32 advancedEdi = addAccount("4110", "000003", "EDI");
    // The entry number counts before AVANCE: 900001 with AVANCE 9 is summed with the held lines,
    // while entry 12 with the same 9 is an advance line.
    line(900001, advancedEdi, -40, 9);

    // 1000 - 300 held + 50 in advance = 750. Passing true leaves the advance line out, giving 700,
    // and drops its part from the tooltip.
    kvb::CptSoldesTexts texts = kvb::CptSoldes(client, 1000, false);
    EXPECT_EQ(texts.balance, " 1 000,00");
    EXPECT_EQ(texts.pending, " 750,00");
    EXPECT_EQ(texts.tooltip, "Solde =  1 000,00 + Ecrit. SAS = -300,00 + Ecrit. d'avance = 50,00");
    EXPECT_TRUE(texts.pendingShown);

    texts = kvb::CptSoldes(client, 1000, true);
    EXPECT_EQ(texts.pending, " 700,00");
    EXPECT_EQ(texts.tooltip, "Solde =  1 000,00 + Ecrit. SAS = -300,00");

    // The sign turns into a letter: -300 is shown as 300,00 D and 50 as 50,00 C. The figures
    // themselves do not change.
    kvb::SetSaisieDC(true);
    EXPECT_EQ(kvb::CptSoldes(client, 1000, false).tooltip,
              "Solde =  1 000,00 + Ecrit. SAS = 300,00 D + Ecrit. d'avance = 50,00 C");
    kvb::SetSaisieDC(false);

    // With no held or advance line the pending balance is not shown and the tooltip is empty, even
    // though the balance is negative.
    texts = kvb::CptSoldes(quiet, -20, false);
    EXPECT_EQ(texts.balance, " -20,00");
    EXPECT_FALSE(texts.pendingShown);
    EXPECT_EQ(texts.tooltip, "");

    // An EDI entry typed in advance counts among the held lines.
    EXPECT_EQ(kvb::CptSoldes(advancedEdi, 0, false).tooltip, "Solde =  0,00 + Ecrit. SAS = -40,00");
}

// Each balance is credit minus debit: 120.004 - 20 is rounded to 100 for the account, and 500 -
// 800 gives -300 for the journal.
TEST_F(CptBalancesTest, RunningBalancesStoredWithALine)
{
    const qint32 client = addAccount("4110", "000001", "DUPONT");
    db.Execute("INSERT INTO ECR (NOECR, NUMCPT, MT, DEV, CREDIT_CPT, DEBIT_CPT, CREDIT_JNL, DEBIT_JNL) "
               "VALUES (1, ?, 10, 1, 120.004, 20, 500, 800)",
               {client});
    platform::db::Recordset rs = db.OpenRecordset("SELECT MAX(NUM) AS N FROM ECR");
    const qint32 num = qint32(rs.Value("N").number());
    rs.Close();
    double journal = 0, account = 0;
    EXPECT_FALSE(kvb::GetSoldesLigneEcr(num, journal, account));
    EXPECT_DOUBLE_EQ(account, 100);
    EXPECT_DOUBLE_EQ(journal, -300);
    kvb::WritePref(kvb::Pref::EtatBasculementEuro, "2");
    // The same line returned false before the preference was written, so false does not mean that
    // the line was not found.
    EXPECT_TRUE(kvb::GetSoldesLigneEcr(num, journal, account));
    // For an unknown line both results are set to 0, so the caller is not left with the 100 and
    // -300 of the previous call.
    EXPECT_FALSE(kvb::GetSoldesLigneEcr(num + 1, journal, account));
    EXPECT_DOUBLE_EQ(account, 0);
    EXPECT_DOUBLE_EQ(journal, 0);
}

// The accounts are linked by the name they share, not by number: 000002 counts for client 000001.
// Their balances are added, 200 + 0, then 30 of held lines makes 230 and 5 in advance 235. Here
// true includes the advance lines, the reverse of the flag of CptSoldes.
TEST_F(CptBalancesTest, LinkedConsignmentAccountsAnySettledOrNot)
{
    const qint32 client = addAccount("4110", "000001", "MARTIN");
    const qint32 unsettled = addAccount("4119", "000001", "MARTIN");
    db.Execute("UPDATE CPT SET CREDIT=200 WHERE NUM=?", {unsettled});
    const qint32 settled = addAccount("4119", "000002", "MARTIN");
    db.Execute("UPDATE CPT SET CREDIT=100, DEBIT=100 WHERE NUM=?", {settled});
    // The settled account comes after the unsettled one: the client is still warned.
    EXPECT_DOUBLE_EQ(kvb::GetSolde4119Lies(client, false), 200);

    // Held lines always count, advance lines when asked.
    line(800001, settled, 30, 2);
    line(5, settled, 5, 9);
    EXPECT_DOUBLE_EQ(kvb::GetSolde4119Lies(client, false), 230);
    EXPECT_DOUBLE_EQ(kvb::GetSolde4119Lies(client, true), 235);

    const qint32 alone = addAccount("4110", "000009", "SEUL");
    EXPECT_DOUBLE_EQ(kvb::GetSolde4119Lies(alone, true), 0);
    EXPECT_DOUBLE_EQ(kvb::GetSolde4119Lies(alone + 100, true), 0);

    // A linked account in debit by 80 gives 0, not -80.
    const qint32 debtor = addAccount("4110", "000010", "DEBITEUR");
    const qint32 overdrawn = addAccount("4119", "000010", "DEBITEUR");
    db.Execute("UPDATE CPT SET DEBIT=80 WHERE NUM=?", {overdrawn});
    EXPECT_DOUBLE_EQ(kvb::GetSolde4119Lies(debtor, false), 0);
}

// The piece is a letter followed by a number padded to seven digits, so C45 and C0045 both find
// C0000045 and a bare R finds R0000000. Another date, a row without DTPT1 or an empty piece gives
// an empty text.
TEST_F(CptBalancesTest, PointingDateOfALine)
{
    db.Execute("INSERT INTO RBQ_DT (PIECE, [DATE], DTPT1) VALUES ('C0000045', ?, ?)", {QDate(2024, 3, 1), QDate(2024, 3, 8)});
    db.Execute("INSERT INTO RBQ_DT (PIECE, [DATE], DTPT1) VALUES ('R0000000', ?, ?)", {QDate(2024, 3, 1), QDate(2024, 3, 9)});
    db.Execute("INSERT INTO RBQ_DT (PIECE, [DATE]) VALUES ('C0000046', ?)", {QDate(2024, 3, 1)});
    const struct {
        const char* piece;
        QDate date;
        const char* pointed;
    } cases[] = {
        {"C45", QDate(2024, 3, 1), "08/03/2024"},
        {"C0045", QDate(2024, 3, 1), "08/03/2024"},
        {"R", QDate(2024, 3, 1), "09/03/2024"},
        {"C45", QDate(2024, 3, 2), ""},
        {"C46", QDate(2024, 3, 1), ""},
        {"", QDate(2024, 3, 1), ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(kvb::GetDtPointage(c.piece, c.date), c.pointed) << c.piece;
}

} // namespace
