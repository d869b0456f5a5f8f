#include "rents/remittance/remittancecancel.h"

#include "core/workstation/posts/lockfile.h"
#include "tests/rents/remittance/ownerremittancefixture.h"
#include "tests/support/faultinjection.h"

#include <gtest/gtest.h>

namespace {

namespace mode = kvb::remittancemode;

class RemittanceCancelTest : public kvbtest::OwnerRemittanceTest {
protected:
    qint32 post(int payMode, const QString& piece, double amount)
    {
        kvb::OwnerRemittance r = remittance(payMode, piece, {{"REVERSEMENT", amount}});
        r.target = client;
        return kvb::PostOwnerRemittance(r, false).noEcr;
    }
};

TEST_F(RemittanceCancelTest, LetterChequeCancelledBackToThePreviousRemittance)
{
    const qint32 first = post(mode::BankTransfer, "V", 100);
    db.Execute("DELETE FROM VIREMENTS"); // paid by its transfer slip
    const qint32 firstLine = maxEcrNum();
    const qint32 second = post(mode::Cheque, "L", 300);
    ASSERT_EQ(kvb::LastOwnerRemittanceNo(owner), second);

    const kvb::RemittanceToCancel entry = kvb::FindRemittanceToCancel(owner, second);
    EXPECT_EQ(entry.journal, "52");
    EXPECT_EQ(entry.date, "15.06.2026");
    EXPECT_EQ(entry.piece, "L");
    EXPECT_DOUBLE_EQ(entry.total, -300);
    EXPECT_EQ(entry.newMarker, firstLine);
    EXPECT_EQ(kvb::CancelRemittanceQuestion(entry),
              QString::fromUtf8("Voulez-vous vraiment comptabiliser l'annulation du reversement du 15.06.2026 d'un montant de "
                                "300,00 EUR ?"));

    const kvb::RemittanceCancelResult result = kvb::CancelOwnerRemittance(owner, entry);
    EXPECT_TRUE(result.posted);
    EXPECT_TRUE(result.kept.isEmpty());
    const qint32 reversal = second + 1;
    EXPECT_EQ(ownerLines(), QStringList({QString::number(first) + "|0|52|V|REVERSEMENT|-100|REV|0",
                                         QString::number(second) + "|0|52||REVERSEMENT|-300|HD|0",
                                         QString::number(reversal) + "|0|52||ANNULATION REVERSEMENT DU 15.06.2026|300|HD|0"}));
    EXPECT_TRUE(rows("SELECT * FROM LCR").isEmpty());
    EXPECT_EQ(ownerRow("DEBIT, CREDIT, NUMECRVERSE"), "400|1300|" + QString::number(firstLine));
    EXPECT_EQ(kvb::LastOwnerRemittanceNo(owner), first);
    EXPECT_FALSE(kvb::HoldsLockRec(kvb::lockrec::Posting));
}

TEST_F(RemittanceCancelTest, RemittanceToAClientIsReversedOnBothAccounts)
{
    const qint32 entryNo = post(mode::ClientTransfer, "", 300);
    const kvb::RemittanceToCancel entry = kvb::FindRemittanceToCancel(owner, entryNo);
    EXPECT_EQ(entry.journal, "41");
    EXPECT_EQ(entry.newMarker, 0);
    ASSERT_TRUE(kvb::CancelOwnerRemittance(owner, entry).posted);
    EXPECT_EQ(rows("SELECT NOECR, NUMCPT, MT, CODELF FROM ECR WHERE NOECR=" + QString::number(entryNo + 1) + " ORDER BY NUM"),
              QStringList({QString::number(entryNo + 1) + "|" + QString::number(owner) + "|300|HD",
                           QString::number(entryNo + 1) + "|" + QString::number(client) + "|-300|"}));
    EXPECT_EQ(kvbtest::QueryRows(db, "SELECT DEBIT, CREDIT FROM CPT WHERE NUM=?", {client}).value(0), "300|300");
    EXPECT_EQ(ownerRow("NUMECRVERSE"), "0");
}

TEST_F(RemittanceCancelTest, WhatThePaymentSideTookIsKept)
{
    const struct {
        int payMode;
        const char* piece;
        const char* taken; // what the payment side did to the row
        const char* table;
        const char* kept;
    } cases[] = {
        {mode::BankTransfer, "V", "UPDATE VIREMENTS SET ETAT=3", "VIREMENTS",
         "Le virement de ce reversement a déjà été transmis : il est conservé."},
        {mode::Cheque, "L", "UPDATE LCR SET NOCHEQUE='0001234'", "LCR",
         "La lettre-chèque de ce reversement a déjà été imprimée : elle est conservée."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.piece);
        const qint32 entryNo = post(c.payMode, c.piece, 80);
        db.Execute(c.taken);
        const kvb::RemittanceCancelResult result = kvb::CancelOwnerRemittance(owner, kvb::FindRemittanceToCancel(owner, entryNo));
        EXPECT_TRUE(result.posted);
        EXPECT_EQ(result.kept, QStringList({QString::fromUtf8(c.kept)}));
        EXPECT_EQ(rows(QStringLiteral("SELECT * FROM %1 WHERE NOECR=%2").arg(c.table).arg(entryNo)).size(), 1);
    }
    EXPECT_EQ(ownerRow("DEBIT, CREDIT"), "160|1160");
}

TEST_F(RemittanceCancelTest, HeldEdiTransfersAndNothingToCancel)
{
    EXPECT_EQ(kvb::LastOwnerRemittanceNo(owner), 0);
    post(mode::BankTransfer, "E", 50);
    EXPECT_EQ(kvb::LastOwnerRemittanceNo(owner), 0);
    EXPECT_EQ(kvb::HeldEdiLineCount(owner), 1);
    EXPECT_TRUE(kvb::HasHeldEdiTransfers(owner));
    // An entry whose owner lines total nothing posts nothing.
    kvb::RemittanceToCancel none;
    none.noEcr = 99;
    EXPECT_FALSE(kvb::CancelOwnerRemittance(owner, none).posted);
}

TEST_F(RemittanceCancelTest, AFailureAtAnyWriteLeavesNothingAndTheLockFree)
{
    const qint32 entryNo = post(mode::ClientTransfer, "", 300);
    const qint32 cheque = post(mode::Cheque, "L", 20);
    const QStringList tables{"ECR", "CPT", "LCR", "VIREMENTS"};
    kvbtest::ExpectWholeAtEachFault(db, {"BEFORE INSERT ON ECR", "BEFORE UPDATE ON CPT", "BEFORE UPDATE ON ECR", "BEFORE DELETE ON LCR"},
                                    tables, [&] { kvb::CancelOwnerRemittance(owner, kvb::FindRemittanceToCancel(owner, cheque)); });
    kvbtest::ExpectWholeAtEachFault(db, {"BEFORE INSERT ON ECR WHEN NEW.NUMCPT=" + QString::number(client)}, tables,
                                    [&] { kvb::CancelOwnerRemittance(owner, kvb::FindRemittanceToCancel(owner, entryNo)); });
    EXPECT_FALSE(kvb::HoldsLockRec(kvb::lockrec::Posting));
}

} // namespace
