/*
 * Runs account list searches against a test database, then checks the tick list that works on such
 * rows. The fixture's writers insert accounts, entries and fee notes; found plans the criteria,
 * searches as workstation 7 and returns the labels in result order. The last test drives
 * AccountListTicks without a database, each step building on the state left by the one before.
 */
#include "accounts/accountlist/accountlistsearch.h"
#include "accounts/accountlist/accountlistticks.h"
#include "tests/accounts/accountsdbfixture.h"

#include <gtest/gtest.h>

namespace {

QDate alsDate(const char* text)
{
    return QDate::fromString(QString::fromLatin1(text), "dd/MM/yyyy");
}

class AccountListSearch : public kvbtest::AccountsDbTest {
protected:
    void line(qint32 account, int noecr, const char* date, const char* libelle, int dev = 0)
    {
        db.Execute("INSERT INTO ECR (NOECR, DATE, AVANCE, NUMCPT, MT, LIBELLE, DEV) VALUES (?, ?, 0, ?, 10, ?, ?)",
                   {noecr, alsDate(date), account, QString::fromUtf8(libelle), dev});
    }

    // The balances and reference need a second statement because addAccount writes both totals as
    // 0 and sets no reference.
    qint32 client(const char* ncpt, const char* lib, double debit = 0, double credit = 0, const char* ref = "")
    {
        const qint32 num = addAccount("4110", ncpt, lib);
        db.Execute("UPDATE CPT SET DEBIT=?, CREDIT=?, REF=? WHERE NUM=?", {debit, credit, QString::fromUtf8(ref), num});
        return num;
    }

    qint32 feeNote(qint32 account, int termine)
    {
        db.Execute("INSERT INTO TAXE (NUMKVB, TERMINE) VALUES (?, ?)", {account, termine});
        // The new row's NUM is read back as the highest in the table, which holds as long as
        // numbers rise and nothing else inserts in between.
        platform::db::Recordset rs = db.OpenRecordset("SELECT MAX(NUM) AS LAST FROM TAXE");
        const qint32 num = qint32(rs.Value("LAST").number());
        rs.Close();
        return num;
    }

    QStringList found(const kvb::AccountListCriteria& criteria, const kvb::AccountListFilters& filters = {},
                      const QString& refNotaire = {}, const QString& refClerc = {})
    {
        const kvb::AccountListResult result = kvb::SearchAccountList(
            db, kvb::PlanAccountList(criteria, refNotaire, refClerc), filters, 7, "Liste de comptes");
        QStringList libs;
        for (const kvb::AccountListRow& row : result.rows)
            libs << row.lib;
        return libs;
    }

    static kvb::AccountListCriteria clients()
    {
        kvb::AccountListCriteria criteria;
        criteria.classCode = "4110";
        return criteria;
    }
};

TEST_F(AccountListSearch, DateFiltersAndTheWorkstationsRows)
{
    const qint32 recent = client("000001", "RECENT");
    line(recent, 1, "05/03/2024", "FRAIS");
    const qint32 old = client("000002", "ANCIEN");
    line(old, 2, "05/01/2024", "FRAIS");
    client("000003", "SANS MOUVEMENT");
    // Row 999 stands for an earlier selection of workstation 7 and must be replaced; row 998
    // belongs to workstation 8 and must survive.
    db.Execute("INSERT INTO SELTMP (USER, NUMIN) VALUES (7, 999)");
    db.Execute("INSERT INTO SELTMP (USER, NUMIN) VALUES (8, 998)");

    kvb::AccountListFilters filters;
    filters.lastEntryBefore = alsDate("01/03/2024");
    // The entry of 05/03 is too late for the 01/03 limit, while an account with no entry at all
    // passes.
    EXPECT_EQ(found(clients(), filters), QStringList({"ANCIEN", "SANS MOUVEMENT"}));
    platform::db::Recordset rs = db.OpenRecordset("SELECT USER, NUMIN FROM SELTMP ORDER BY USER, NUMIN");
    QStringList rows;
    for (; !rs.Eof(); rs.MoveNext())
        rows << QString::number(rs.Value("USER").number()) + u'/' + QString::number(rs.Value("NUMIN").number());
    rs.Close();
    // old + 1 is the account without entries: it was inserted right after ANCIEN, so its NUM
    // follows.
    EXPECT_EQ(rows, QStringList({"7/" + QString::number(old), "7/" + QString::number(old + 1), "8/998"}));
}

TEST_F(AccountListSearch, FeesFilterDropsUnsettledNotesAndTheAccountsOwnLaterMarker)
{
    const qint32 unsettled = client("000001", "NON TERMINEE");
    feeNote(unsettled, 0);
    const qint32 marked = client("000002", "MARQUEE");
    const qint32 note = feeNote(marked, 1);
    // This line has a zero CPT and the label IS; dated 10/02/2024 it falls after the 01/01/2024
    // limit and drops the account although its note is settled. The next two accounts pass, one by
    // its 2023 date, the other because its line names account 4110001.
    db.Execute("INSERT INTO LIGNES_TAXE (NUMJTX, DATEKVB, CPT, LIB) VALUES (?, ?, '00000000', 'IS')", {note, alsDate("10/02/2024")});
    const qint32 earlier = client("000003", "MARQUEE AVANT");
    const qint32 earlierNote = feeNote(earlier, 1);
    db.Execute("INSERT INTO LIGNES_TAXE (NUMJTX, DATEKVB, CPT, LIB) VALUES (?, ?, '000', 'IS')", {earlierNote, alsDate("10/12/2023")});
    const qint32 other = client("000004", "AUTRE LIGNE");
    const qint32 otherNote = feeNote(other, 1);
    db.Execute("INSERT INTO LIGNES_TAXE (NUMJTX, DATEKVB, CPT, LIB) VALUES (?, ?, '4110001', 'IS')", {otherNote, alsDate("10/02/2024")});

    kvb::AccountListFilters filters;
    filters.feesSettledBefore = alsDate("01/01/2024");
    EXPECT_EQ(found(clients(), filters), QStringList({"AUTRE LIGNE", "MARQUEE AVANT"}));
}

struct AlsInjection {
    const char* lib;
    const char* ref;
};

TEST_F(AccountListSearch, TypedRangesAndReferencesFindWhatTheySay)
{
    // The references differ just in their middle character, so one read as a pattern would find
    // too much: an unescaped A?B would match the whole set.
    const AlsInjection accounts[] = {{"L'AN", "A'B"}, {"L[A]N", "A[B"}, {"L%AN", "A%B"}, {"L_AN", "A_B"}, {"L?AN", "A?B"}, {"LXAN", "AXB"}};
    for (const AlsInjection& account : accounts)
        client("000001", account.lib, 0, 0, account.ref);
    for (const AlsInjection& account : accounts) {
        kvb::AccountListCriteria criteria = clients();
        criteria.range = true;
        criteria.from = account.lib;
        criteria.to = account.lib;
        // The upper end is widened with Z, so other labels may fall inside the range; the test
        // asks just that the typed one is there.
        EXPECT_TRUE(found(criteria).contains(account.lib)) << account.lib;
        criteria = clients();
        criteria.refMode = kvb::accountlistref::Particuliere;
        criteria.ref = account.ref;
        EXPECT_EQ(found(criteria), QStringList({account.lib})) << account.ref;
    }
}

TEST_F(AccountListSearch, TwoNotaryReferencesListTheFirstReferenceFirst)
{
    client("000001", "AAA", 0, 0, "CD/XY");
    client("000002", "BBB", 0, 0, "AB/XY");
    client("000003", "CCC", 0, 0, "EF/XY");
    kvb::AccountListCriteria criteria = clients();
    criteria.refMode = kvb::accountlistref::Notaire;
    criteria.refItems = {"AB", "CD"};
    // Results follow the order of the chosen references, not the labels: BBB under AB precedes AAA
    // under CD. EF is not chosen, so CCC stays out.
    EXPECT_EQ(found(criteria, {}, "AB/CD/EF", "XY"), QStringList({"BBB", "AAA"}));
}

TEST_F(AccountListSearch, BalanceConditionsKeepTheirSide)
{
    client("000001", "DEBITEUR 150", 150, 0);
    client("000002", "DEBITEUR 50", 50, 0);
    client("000003", "CREDITEUR 80", 0, 80);
    client("000004", "SOLDE", 20, 20);
    kvb::AccountListCriteria criteria = clients();
    criteria.balance = kvb::accountlistbalance::Debiteurs;
    criteria.amount = "100";
    EXPECT_EQ(found(criteria), QStringList({"DEBITEUR 150"}));
    criteria.moreThan = false;
    EXPECT_EQ(found(criteria), QStringList({"DEBITEUR 50"}));
    // moreThan is still false and amount still 100, so this asks for credits below 100 and 80
    // passes. Soldes then ignores both and compares the totals, 20 with 20.
    criteria.balance = kvb::accountlistbalance::Crediteurs;
    EXPECT_EQ(found(criteria), QStringList({"CREDITEUR 80"}));
    criteria.balance = kvb::accountlistbalance::Soldes;
    EXPECT_EQ(found(criteria), QStringList({"SOLDE"}));
}

kvb::AccountListRow alsRow(qint32 num, double debit, double credit)
{
    kvb::AccountListRow row;
    row.num = num;
    row.debit = debit;
    row.credit = credit;
    return row;
}

TEST(AccountListTicks, TotalsFollowTheTicksAndRemovals)
{
    kvb::AccountListTicks ticks;
    ticks.SetRows({alsRow(1, 100, 0), alsRow(2, 0, 40), alsRow(3, 10, 10)});
    EXPECT_EQ(ticks.GetElem(), -1);
    EXPECT_EQ(ticks.CurrentAccount(), 0);
    ticks.Toggle(0);
    ticks.Toggle(1);
    EXPECT_EQ(ticks.TickedCount(), 2);
    EXPECT_DOUBLE_EQ(ticks.TotalDebit(), 100);
    EXPECT_DOUBLE_EQ(ticks.TotalCredit(), 40);
    // Account 3, now the one ticked, has 10 on both sides and adds nothing: the totals take an
    // account's net balance, not its gross debit and credit.
    ticks.Invert();
    EXPECT_EQ(ticks.TickedCount(), 1);
    EXPECT_TRUE(ticks.IsSelected(3));
    EXPECT_DOUBLE_EQ(ticks.TotalDebit(), 0);
    ticks.TickAll();
    EXPECT_EQ(ticks.GetElem(), 0);
    // The current account goes together with its tick and its 100 of debit. Later rows move up, so
    // account 2 is now at position 0 and account 3 at 1.
    EXPECT_EQ(ticks.SupprimeElem(), 0);
    EXPECT_EQ(ticks.TickedCount(), 2);
    EXPECT_DOUBLE_EQ(ticks.TotalDebit(), 0);
    EXPECT_DOUBLE_EQ(ticks.TotalCredit(), 40);
    ticks.Toggle(0);
    EXPECT_EQ(ticks.GetElem(), 1);
    EXPECT_EQ(ticks.CurrentAccount(), 3);
    // An unticked account taken off leaves the totals.
    ticks.Toggle(1);
    ticks.Toggle(0);
    // GetElem makes the ticked row current; unticking it afterwards does not stop SupprimeElem
    // from removing a row.
    ticks.GetElem();
    ticks.Toggle(0);
    EXPECT_EQ(ticks.SupprimeElem(), 0);
    EXPECT_EQ(ticks.Count(), 1);
    EXPECT_EQ(ticks.TickedCount(), 0);
    EXPECT_DOUBLE_EQ(ticks.TotalCredit(), 0);
    // One account remains, but with none ticked there is nothing to remove and the answer is -1.
    EXPECT_EQ(ticks.SupprimeElem(), -1);
}

} // namespace
