/*
 * Settles saved supplier invoices, whole or by instalment, and checks what that posts. A settled
 * invoice leaves FACTDIF and becomes an entry in ECR on the owner's account, with a row in LCR
 * when its piece is "L" or in VIREMENTS when it is "V". The tests also cover refused cheques, the
 * split between co-owners and failures in the middle of a settlement, after which the posting lock
 * must be free.
 */
#include "rents/remittance/supplierpayments.h"

#include "core/settings/globalsettings.h"
#include "core/workstation/posts/lockfile.h"
#include "tests/rents/remittance/supplierinvoicesfixture.h"
#include "tests/support/faultinjection.h"

#include <gtest/gtest.h>

namespace {

class SupplierPaymentsTest : public kvbtest::SupplierInvoicesTest {
protected:
    // Ordered by NUM, so the lines show the order of posting as well as their content. NUMLF holds
    // the invoice's lot here.
    QStringList ownerLines()
    {
        return rows("SELECT NOECR, NUMJRL, PIECE, LIBELLE, MT, CODELF, NUMLF FROM ECR WHERE NUMCPT=" + QString::number(owner)
                    + " ORDER BY NUM");
    }
};

// Mixing two "L" invoices with one "V" shows that entries are numbered 1, 2, 3 in the order of the
// list, whatever the means of payment.
TEST_F(SupplierPaymentsTest, SelectedInvoicesSettledInListOrder)
{
    const qint32 a = kvb::SaveSupplierInvoice(invoice(-100, "L"));
    const qint32 b = kvb::SaveSupplierInvoice(invoice(-200, "V"));
    const qint32 c = kvb::SaveSupplierInvoice(invoice(-50, "L"));
    // The date is the accounting date set by the database fixture; the count decides between the
    // plural and the singular wording.
    EXPECT_EQ(kvb::SettlementQuestion(3), QString::fromUtf8("Voulez-vous vraiment comptabiliser en date du 15/06/2026 les 3 règlements sélectionnés ?"));
    EXPECT_EQ(kvb::SettlementQuestion(1), QString::fromUtf8("Voulez-vous vraiment comptabiliser en date du 15/06/2026 le règlement sélectionné ?"));
    const kvb::SupplierPaymentsResult result = kvb::SettleSupplierInvoices({a, b, c});
    EXPECT_EQ(result.posted, 3);
    const QString lot = QString::number(lotA1);
    EXPECT_EQ(ownerLines(), QStringList({"1|53|L|FUITE CUISINE|-100|TRAV|" + lot, "2|53|V|FUITE CUISINE|-200|TRAV|" + lot,
                                         "3|53|L|FUITE CUISINE|-50|TRAV|" + lot}));
    // Entries 1 and 3 are the cheques; number 2 is the transfer checked next. The remarks, kept in
    // FACTDIF with a bare carriage return, have a full CR LF after each of the five here.
    EXPECT_EQ(rows("SELECT NOECR, NUMJRL, LCR, MODE, ADR1, ADR5, ORD1, REM12345 FROM LCR ORDER BY NOECR"),
              QStringList({"1|53|L|0|SARL EAU|69003 LYON|SARL EAU|FACTURE 12\r\n\r\n\r\n\r\n\r\n",
                           "3|53|L|0|SARL EAU|69003 LYON|SARL EAU|FACTURE 12\r\n\r\n\r\n\r\n\r\n"}));
    EXPECT_EQ(rows("SELECT NOECR, CDBQ, CDGUI, COMPTE, CLE, BANQUE, AGENCE, BENEF FROM VIREMENTS"),
              QStringList({"2|30002|00550|00012345678|12|CREDIT LYONNAIS|LYON|SARL EAU"}));
    EXPECT_TRUE(rows("SELECT * FROM FACTDIF").isEmpty());
    // The three settlements add up on the debit side: 100 + 200 + 50 = 350.
    EXPECT_EQ(kvbtest::QueryRows(db, "SELECT DEBIT FROM CPT WHERE NUM=?", {owner}).value(0), "350");
    EXPECT_FALSE(kvb::HoldsLockRec(kvb::lockrec::Posting));
}

TEST_F(SupplierPaymentsTest, Instalments)
{
    const qint32 num = kvb::SaveSupplierInvoice(invoice(-1000, "V"));
    // The instalment is given as a positive sum although the invoice is negative: -1000 becomes
    // -700, and the entry of -300 has its label prefixed with "ACOMPTE S/".
    kvb::PaySupplierInstalment(num, 300);
    EXPECT_EQ(ownerLines(), QStringList({"1|53|V|ACOMPTE S/FUITE CUISINE|-300|TRAV|" + QString::number(lotA1)}));
    EXPECT_EQ(rows("SELECT MT FROM FACTDIF"), QStringList({"-700"}));
    // The rest paid as an instalment settles the invoice in full.
    kvb::PaySupplierInstalment(num, 700);
    // As the final payment it carries the plain label, without the prefix, and the invoice row is
    // removed.
    EXPECT_EQ(ownerLines().value(1), "2|53|V|FUITE CUISINE|-700|TRAV|" + QString::number(lotA1));
    EXPECT_TRUE(rows("SELECT * FROM FACTDIF").isEmpty());

    const std::vector<kvb::SupplierInvoiceRow> none;
    // An empty list gives 0, even though position 0 does not exist in it.
    EXPECT_DOUBLE_EQ(kvb::InstalmentAvailable(none, 0), 0);
    kvb::Settings().BookCurrency = "EUR";
    // The closing balance is the second argument less the first: 1000 - 300 = 700,00. The currency
    // shown comes from BookCurrency, set just above.
    EXPECT_EQ(kvb::InstalmentQuestion(300, 1000),
              QString::fromUtf8("Voulez-vous vraiment comptabiliser IMMEDIATEMENT le règlement d'un acompte de \r300,00 EUR pour cette "
                                "facture ?\r\rAprès ce règlement, le solde du propriétaire sera : 700,00 EUR"));
    kvb::ResetGlobalSettings();
}

TEST_F(SupplierPaymentsTest, LetterChequeWithoutAddressOrPayeeIsRefused)
{
    kvb::SupplierInvoice i = invoice(-100, "L");
    i.cheque = QStringList{"", "", "", "", "", "", ""};
    const qint32 num = kvb::SaveSupplierInvoice(i);
    // A refusal is reported in the result, not thrown: the invoice's label, then both reasons
    // joined by " ; ". No entry is posted and the invoice stays in FACTDIF, to be completed and
    // settled later.
    const kvb::SupplierPaymentsResult result = kvb::SettleSupplierInvoices({num});
    EXPECT_EQ(result.posted, 0);
    EXPECT_EQ(result.refused, QStringList({"FUITE CUISINE : L'adresse est obligatoire ; L'ordre est obligatoire"}));
    EXPECT_TRUE(ownerLines().isEmpty());
    EXPECT_EQ(rows("SELECT * FROM FACTDIF").size(), 1);
}

// The shares written as percentages turn the entry of -100 into -60 and -40 on the co-owners' own
// accounts.
TEST_F(SupplierPaymentsTest, UndividedOwnerLineIsSplitAmongTheCoOwners)
{
    db.Execute("UPDATE CPT SET INDIV=1 WHERE NUM=?", {owner});
    const qint32 co1 = addAccount("4112", "000008", "DUPONT PIERRE");
    const qint32 co2 = addAccount("4112", "000009", "DUPONT LUC");
    db.Execute("INSERT INTO INDIV (NUMPROP, NUMCPT, PART) VALUES (?, ?, '60%')", {owner, co1});
    db.Execute("INSERT INTO INDIV (NUMPROP, NUMCPT, PART) VALUES (?, ?, '40%')", {owner, co2});
    const qint32 num = kvb::SaveSupplierInvoice(invoice(-100, "V"));
    kvb::SettleSupplierInvoices({num});
    EXPECT_EQ(rows("SELECT MT FROM ECR WHERE NUMCPT=" + QString::number(co1)), QStringList({"-60"}));
    EXPECT_EQ(rows("SELECT MT FROM ECR WHERE NUMCPT=" + QString::number(co2)), QStringList({"-40"}));
}

TEST_F(SupplierPaymentsTest, AFailureAtAnyWriteLeavesNothingAndTheLockFree)
{
    // Both invoices are saved before any fault is set, so the failing runs concern the settlement
    // alone.
    const qint32 cheque = kvb::SaveSupplierInvoice(invoice(-100, "L"));
    const qint32 transfer = kvb::SaveSupplierInvoice(invoice(-100, "V"));
    const QStringList tables{"ECR", "CPT", "LCR", "VIREMENTS", "FACTDIF"};
    kvbtest::ExpectWholeAtEachFault(db, {"BEFORE INSERT ON ECR", "BEFORE INSERT ON LCR", "BEFORE UPDATE ON CPT", "BEFORE DELETE ON FACTDIF"},
                                    tables, [&] { kvb::SettleSupplierInvoices({cheque}); });
    // 40 out of 100 leaves a remainder, so the invoice is updated and not deleted; paying the full
    // 100 would not reach the update fault on FACTDIF. The transfer is used because a cheque
    // writes to LCR instead of VIREMENTS.
    kvbtest::ExpectWholeAtEachFault(db, {"BEFORE INSERT ON VIREMENTS", "BEFORE UPDATE ON FACTDIF"}, tables,
                                    [&] { kvb::PaySupplierInstalment(transfer, 40); });
    EXPECT_FALSE(kvb::HoldsLockRec(kvb::lockrec::Posting));
}

} // namespace
