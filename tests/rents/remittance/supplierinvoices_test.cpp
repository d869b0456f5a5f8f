/*
 * Runs the supplier invoice functions against a test database and checks both their results and
 * the rows left in FACTDIF, APPELS and BAIL. An invoice is built by the fixture, saved, then
 * listed, reloaded, changed or deleted. When it carries a tenant share, a call line in APPELS and
 * the lease total TOTECH must follow it through those steps. Two tests need no invoice and check
 * how typed shares and amounts are read. The last test makes single writes fail, to show that
 * saving and deleting take effect as a whole or not at all.
 */
#include "rents/remittance/supplierinvoices.h"

#include "core/settings/globalsettings.h"
#include "core/settings/programini.h"
#include "core/amounts/workdate.h"
#include "platform/vb/variant/conversions.h"
#include "platform/vb/dates/dates.h"
#include "core/workstation/posts/lockfile.h"
#include "tests/rents/remittance/supplierinvoicesfixture.h"
#include "tests/support/faultinjection.h"

#include <gtest/gtest.h>

namespace {

class SupplierInvoicesStoreTest : public kvbtest::SupplierInvoicesTest {
protected:
    // Ordered by NUM, so lines read in the order they were written. With no call line the result
    // is an empty string, which the deletion test relies on.
    QString callLines() { return rows("SELECT NUMBAIL, CODE, LIB, MT, ORIGINE FROM APPELS ORDER BY NUM").join(" / "); }
    // Gives an empty string, not "0", when the lease does not exist, so comparing with "0" also
    // proves that the lease row is there.
    QString totEch(qint32 l) { return kvbtest::QueryRows(db, "SELECT TOTECH FROM BAIL WHERE NUM=?", {l}).value(0); }
    void receipt(qint32 callLine)
    {
        // NUMLF holds the call line's number here, not a lot, and that is what ties the receipt to
        // the line. The amount is fixed at 50, so a line of 150 still has 100 owing.
        db.Execute("INSERT INTO ECR (NOECR, DATE, AVANCE, NUMCPT, MT, NUMLF, LIBELLE) VALUES (2, ?, 0, ?, 50, ?, 'RECU')",
                   {QDate(2026, 6, 1), tenant, callLine});
    }
};

// With 1000 in credit, the invoice of 600 leaves 400 and is preselected; the one of 400 would then
// leave 0 and is not. The due flag compares with the accounting date of 15/06/2026: 1 June is due,
// 20 June is not.
TEST_F(SupplierInvoicesStoreTest, TheListPreselectsWhatTheBalanceCovers)
{
    const qint32 other = addAccount("4112", "000007", "DURAND ANNE");
    // The undivided owner's own credit is put at 0, so the 250 expected further down has to come
    // from the co-owners.
    db.Execute("UPDATE CPT SET INDIV=1, CREDIT=0 WHERE NUM=?", {other});
    const qint32 co1 = addAccount("4112", "000008", "DURAND PIERRE");
    const qint32 co2 = addAccount("4112", "000009", "DURAND LUC");
    db.Execute("UPDATE CPT SET CREDIT=300, DEBIT=100 WHERE NUM=?", {co1});
    db.Execute("UPDATE CPT SET CREDIT=50, DEBIT=0 WHERE NUM=?", {co2});
    db.Execute("INSERT INTO INDIV (NUMPROP, NUMCPT, PART) VALUES (?, ?, '50')", {other, co1});
    db.Execute("INSERT INTO INDIV (NUMPROP, NUMCPT, PART) VALUES (?, ?, '50')", {other, co2});
    kvb::SaveSupplierInvoice(invoice(-600, "L", QDate(2026, 6, 1)));
    kvb::SaveSupplierInvoice(invoice(-400, "L", QDate(2026, 6, 20)));
    kvb::SupplierInvoice shared = invoice(-200, "V", QDate(2026, 6, 25));
    shared.owner = other;
    kvb::SaveSupplierInvoice(shared);
    kvb::SupplierInvoice orphan = invoice(-10);
    orphan.supplier = 999; // deleted from the directory
    kvb::SaveSupplierInvoice(orphan);

    const std::vector<kvb::SupplierInvoiceRow> list = kvb::ListSupplierInvoices(0);
    // Four invoices were saved; the one whose supplier is not in TIERS is left out of the list.
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].owner, "4112-000001 DUPONT JEAN");
    EXPECT_EQ(list[0].supplier, "PLOMBIER");
    EXPECT_EQ(list[0].piece, "L");
    EXPECT_TRUE(list[0].selected);
    EXPECT_DOUBLE_EQ(list[0].balance, 1000);
    EXPECT_TRUE(list[0].due);
    EXPECT_FALSE(list[1].selected); // would leave exactly 0,00
    EXPECT_DOUBLE_EQ(list[1].balance, 400);
    EXPECT_FALSE(list[1].due);
    // The undivided owner's balance is its co-owners': 200 + 50.
    EXPECT_DOUBLE_EQ(kvb::SupplierOwnerBalance(other), 250);
    // 250 less 200 leaves 50, so this invoice is covered although the owner's own account has no
    // credit.
    EXPECT_TRUE(list[2].selected);
    EXPECT_DOUBLE_EQ(list[2].balance, 250);
    // Selecting the second by hand, the first still selected, would make the owner debtor.
    EXPECT_DOUBLE_EQ(kvb::SupplierSelectionBalance(list, 1), 0);
    // The other argument value still returns the same three invoices: it does not filter them.
    EXPECT_EQ(kvb::ListSupplierInvoices(2).size(), 3u);
}

// Two invoices of 100 are well within the credit of 1000, so the balance cannot explain a
// difference in selection: the due date and the office decide.
TEST_F(SupplierInvoicesStoreTest, TheConfiguredOfficeDoesNotPreselectInvoicesDueLater)
{
    kvb::SaveSupplierInvoice(invoice(-100, "L", QDate(2026, 6, 1)));
    // The working date passes through its serial number to become a QDate, which allows adding
    // days. Taking it from the settings keeps the second invoice later than the working date
    // whatever that is.
    const QDate workDate = platform::DateOfSerial(platform::CDate(kvb::GetWorkDate()).dateSerial());
    kvb::SaveSupplierInvoice(invoice(-100, "L", workDate.addDays(30))); // due after the working date
    kvb::WritePref(kvb::Pref::Crpcen, QStringLiteral("69001"));
    // The later invoice loses its preselection when FACTDIFCRPCEN equals the office's own Crpcen,
    // 69001. An empty parameter or another office leaves it preselected.
    const struct {
        const char* office;
        bool laterSelected;
    } cases[] = {{"", true}, {"75002", true}, {"69001", false}};
    for (const auto& c : cases) {
        kvb::WriteProgramParam(QStringLiteral("FACTDIFCRPCEN"), c.office);
        const auto list = kvb::ListSupplierInvoices(0);
        ASSERT_EQ(list.size(), 2u);
        EXPECT_TRUE(list[0].selected) << c.office;
        EXPECT_EQ(list[1].selected, c.laterSelected) << c.office;
    }
    kvb::WriteProgramParam(QStringLiteral("FACTDIFCRPCEN"), QString());
}

// Shares are worked out on the invoice amount without its sign: for -300, "50%" gives 150, "1/3"
// gives 100, "*" takes the whole 300 and "*0,5" half of it. A plain number such as 120 is the
// share itself.
TEST_F(SupplierInvoicesStoreTest, TenantSharesTypedAsFormulas)
{
    const struct {
        const char* typed;
        bool accepted;
        double share;
    } cases[] = {{"50%", true, 150}, {"*", true, 300}, {"1/3", true, 100}, {"*0,5", true, 150}, {"120", true, 120},
                 {"0", false, 0},    {"-5", false, -5}, {"0%", false, 0}};
    for (const auto& c : cases) {
        // Starts from 0 on each round so that no share is carried over from the previous case. A
        // refused text still writes its value: "-5" returns false and leaves -5 here.
        double share = 0;
        EXPECT_EQ(kvb::ReadTenantShare(c.typed, -300, share), c.accepted) << c.typed;
        EXPECT_DOUBLE_EQ(share, c.share) << c.typed;
    }
}

TEST_F(SupplierInvoicesStoreTest, InvoiceAmountsInTheOtherCurrency)
{
    // An amount ending in this letter is converted at the rate below and rounded to cents: 100 x
    // 0.15244... = 15.244..., hence -15.24. Without the letter, "-250,50" is taken as it stands.
    kvb::Settings().OtherCurrencyLetter = "F";
    kvb::Settings().CounterValueRate = 0.1524490172374104;
    double amount = 0;
    EXPECT_TRUE(kvb::ReadSupplierInvoiceAmount("-100F", amount));
    EXPECT_DOUBLE_EQ(amount, -15.24);
    EXPECT_FALSE(kvb::ReadSupplierInvoiceAmount("100f", amount));
    EXPECT_TRUE(kvb::ReadSupplierInvoiceAmount("-250,50", amount));
    EXPECT_DOUBLE_EQ(amount, -250.5);
    EXPECT_FALSE(kvb::ReadSupplierInvoiceAmount("0", amount));
    // The settings are shared by the whole program, so the letter and the rate must not reach the
    // next test.
    kvb::ResetGlobalSettings();
}

// Follows one invoice through its life: saved with a share, moved to another lease, receipted,
// stripped of its share, then deleted. The steps build on each other, so their order matters.
TEST_F(SupplierInvoicesStoreTest, TenantShareFollowsTheInvoice)
{
    kvb::SupplierInvoice i = invoice(-300);
    i.lease = lease;
    i.share = 150;
    i.shareLabel = "PART FUITE";
    i.shareCode = "RL06";
    // Saving returns the number of the invoice; it is kept in the record to reload and later
    // delete the same one.
    i.num = kvb::SaveSupplierInvoice(i);
    ASSERT_GT(i.num, 0);
    // The last column, ORIGINE, is 2 for a line born of an invoice, whereas the rent lines read by
    // the lease fixture are expected to carry 1.
    EXPECT_EQ(callLines(), QString::number(lease) + "|RL06|PART FUITE|150|2");
    EXPECT_EQ(totEch(lease), "150");
    kvb::SupplierInvoice loaded;
    ASSERT_TRUE(kvb::LoadSupplierInvoice(i.num, loaded));
    EXPECT_EQ(loaded.cheque, i.cheque);
    EXPECT_EQ(loaded.remarks, i.remarks);
    EXPECT_DOUBLE_EQ(loaded.share, 150);
    // The five remarks are stored in one text, each followed by a carriage return, including the
    // four empty ones.
    EXPECT_EQ(rows("SELECT REM FROM FACTDIF").value(0), "FACTURE 12\r\r\r\r\r");

    // Another lease: the share moves there, the line of the first goes.
    const qint32 second = addLease({}, {lotA2});
    loaded.lease = second;
    // The loaded record has its number, so this save changes the existing invoice instead of
    // adding a second one.
    kvb::SaveSupplierInvoice(loaded);
    EXPECT_EQ(callLines(), QString::number(second) + "|RL06|PART FUITE|150|2");
    EXPECT_EQ(totEch(second), "150");
    EXPECT_EQ(totEch(lease), "0");

    // Receipted, the line stays when the share is removed; the invoice keeps its number.
    ASSERT_TRUE(kvb::LoadSupplierInvoice(i.num, loaded));
    receipt(loaded.callLine);
    const qint32 kept = loaded.callLine;
    loaded.lease = 0;
    loaded.share = 0;
    kvb::SaveSupplierInvoice(loaded);
    EXPECT_EQ(callLines(), QString::number(second) + "|RL06|PART FUITE|150|2");
    EXPECT_EQ(rows("SELECT NUMAPPELS FROM FACTDIF").value(0), QString::number(kept));
    EXPECT_EQ(totEch(second), "100"); // what the tenant still owes on the line kept
    // False does not mean that the deletion failed: the invoice is gone from FACTDIF, as the next
    // check shows, but its receipted call line had to stay. Without a receipt the same call
    // returns true.
    EXPECT_FALSE(kvb::DeleteSupplierInvoice(i.num));
    EXPECT_TRUE(rows("SELECT * FROM FACTDIF").isEmpty());
    EXPECT_EQ(callLines(), QString::number(second) + "|RL06|PART FUITE|150|2");
}

// With no receipt on the call line, deletion takes the line away too and brings the lease total
// back from 100 to 0. The lock used while saving a lease must be free afterwards.
TEST_F(SupplierInvoicesStoreTest, DeletingRemovesTheShareNotYetReceipted)
{
    kvb::SupplierInvoice i = invoice(-300);
    i.lease = lease;
    i.share = 100;
    i.shareLabel = "PART";
    i.shareCode = "C06";
    const qint32 num = kvb::SaveSupplierInvoice(i);
    EXPECT_TRUE(kvb::DeleteSupplierInvoice(num));
    EXPECT_TRUE(callLines().isEmpty());
    EXPECT_EQ(totEch(lease), "0");
    EXPECT_FALSE(kvb::HoldsLockRec(kvb::lockrec::LeaseSave));
}

TEST_F(SupplierInvoicesStoreTest, AFailureAtAnyWriteLeavesNothingAndTheLockFree)
{
    kvb::SupplierInvoice i = invoice(-300);
    i.lease = lease;
    i.share = 100;
    i.shareLabel = "PART";
    i.shareCode = "C06";
    const QStringList tables{"FACTDIF", "APPELS", "BAIL"};
    // The three points are the writes a save with a share makes: the invoice, its call line and
    // the lease total. The record's number is not set by the lambda, so each attempt is a new
    // invoice.
    kvbtest::ExpectWholeAtEachFault(db, {"BEFORE INSERT ON FACTDIF", "BEFORE INSERT ON APPELS", "BEFORE UPDATE ON BAIL"}, tables,
                                    [&] { kvb::SaveSupplierInvoice(i); });
    // One save has to succeed before the second half, since the failing deletions need an invoice
    // with its call line to act on.
    const qint32 num = kvb::SaveSupplierInvoice(i);
    kvbtest::ExpectWholeAtEachFault(db, {"BEFORE DELETE ON FACTDIF", "BEFORE DELETE ON APPELS", "BEFORE UPDATE ON BAIL"}, tables,
                                    [&] { kvb::DeleteSupplierInvoice(num); });
    // Checked after the failures, because a lock left behind by an interrupted save or deletion
    // would still be held here.
    EXPECT_FALSE(kvb::HoldsLockRec(kvb::lockrec::LeaseSave));
}

} // namespace
