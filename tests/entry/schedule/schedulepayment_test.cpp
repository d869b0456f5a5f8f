// The payment of a scheduled invoice: the rows each kind writes, the credit notes' totals and
// prompt, the manual piece, and a failure at any write leaving everything as it was.
#include "core/edi/transfers/edirequestnumber.h"
#include "core/workstation/posts/lockfile.h"
#include "entry/schedule/schedulepayment.h"
#include "tests/entry/postingdbfixture.h"
#include "tests/entry/schedule/scheduleoffice.h"
#include "tests/support/faultinjection.h"

#include <gtest/gtest.h>

namespace {

class SchedulePaymentTest : public kvbtest::ScheduleOffice<kvbtest::PostingDbTest> {
protected:
    QStringList tables() const { return {"ECR", "CPT", "LCR", "VIREMENTS", "FACTECH"}; }
};

TEST_F(SchedulePaymentTest, EachKindWritesItsEntryAndItsPaymentRecord)
{
    const struct {
        const char* kind;
        const char* piece;   // as handed by the payment-mode dialog
        const char* posted;  // the entry's piece
        int avance, cheques, transfers;
        bool totals;
    } cases[] = {
        {"P", "P", "P%1", 0, 0, 0, true},
        {"L", "L", "L", 0, 1, 0, true},
        {"L", "L0000468", "L0000468", 0, 0, 0, true},
        {"V", "V", "V", 0, 0, 2, true},
        {"V", "V0000012", "V0000012", 0, 0, 0, true},
        {"E", "E", "E", 2, 0, 2, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.piece);
        db.Execute("DELETE FROM ECR");
        db.Execute("DELETE FROM LCR");
        db.Execute("DELETE FROM VIREMENTS");
        db.Execute("UPDATE CPT SET DEBIT=0, CREDIT=0");
        const qint32 num = invoice(edf, c.kind, "10/04/2026", 1000, "RGLT EDF", bankText(), chequeText());
        creditNote(num, edf, -200);
        const kvb::SchedulePayment paid = kvb::PayScheduledInvoice(num, c.piece, false);
        ASSERT_TRUE(paid.failure.isEmpty()) << paid.failure.toStdString();
        ASSERT_TRUE(paid.lockTaken);
        EXPECT_EQ(paid.noEcr > 800000, QString(c.kind) == "E");
        const QString piece = QString(c.posted).arg(paid.noEcr, 7, 10, QChar('0'));
        EXPECT_EQ(number("SELECT COUNT(*) FROM ECR WHERE NOECR=? AND PIECE=? AND AVANCE=? AND NUMJRL=12 AND NUMCPT=?",
                         {paid.noEcr, piece, c.avance, edf}),
                  2);
        EXPECT_EQ(number("SELECT SUM(MT) FROM ECR WHERE NOECR=? AND NUMCPT=?", {paid.noEcr, edf}), -800);
        EXPECT_EQ(number("SELECT COUNT(*) FROM LCR WHERE NOECR=? AND ADR2='1 RUE DE LA PAIX' AND ORD1='EDF'", {paid.noEcr}),
                  c.cheques);
        EXPECT_EQ(number("SELECT COUNT(*) FROM VIREMENTS WHERE NOECR=? AND IBAN='FR7630002005500000157841Z25' "
                         "AND PAYSBENEF='FR' AND PIECE=?",
                         {paid.noEcr, piece}),
                  c.transfers);
        EXPECT_EQ(balance(edf), c.totals ? -800 : 0);
        EXPECT_EQ(number("SELECT COUNT(*) FROM FACTECH"), 0) << "the invoice and its credit note leave the schedule";
        EXPECT_FALSE(kvb::HoldsLockRec(kvb::lockrec::Posting));
    }
}

TEST_F(SchedulePaymentTest, TransferRowsOfCreditNotesCarryTheirOwnAmountAndOneEdiNumber)
{
    const qint32 num = invoice(edf, "E", "10/04/2026", 1000, "RGLT EDF", bankText());
    creditNote(num, edf, -200);
    creditNote(num, edf, -300);
    const qint32 before = kvb::GetLastNoEdi(true);
    const kvb::SchedulePayment paid = kvb::PayScheduledInvoice(num, "E", false);
    EXPECT_EQ(number("SELECT COUNT(*) FROM VIREMENTS WHERE NOECR=? AND NOEDI=?", {paid.noEcr, before + 1}), 3);
    EXPECT_EQ(number("SELECT SUM(MT) FROM VIREMENTS WHERE NOECR=?", {paid.noEcr}), 500);
    EXPECT_EQ(number("SELECT COUNT(*) FROM VIREMENTS WHERE NOECR=? AND MT<0", {paid.noEcr}), 2);
}

TEST_F(SchedulePaymentTest, InAdvanceEntryEverythingIsMarkedNineAndNoTotalMoves)
{
    const qint32 num = invoice(edf, "V", "10/04/2026", 100, "RGLT EDF", bankText());
    const kvb::SchedulePayment paid = kvb::PayScheduledInvoice(num, "V", true);
    EXPECT_EQ(paid.noEcr, 1);
    EXPECT_EQ(number("SELECT COUNT(*) FROM ECR WHERE AVANCE=9 AND [DATE]=?", {platform::CDate(QStringLiteral("17/03/2026"))}),
              1);
    EXPECT_EQ(number("SELECT COUNT(*) FROM VIREMENTS WHERE AVANCE=9"), 1);
    EXPECT_EQ(balance(edf), 0);
}

TEST_F(SchedulePaymentTest, CreditNotesMakeTheNetAndThePromptsEnding)
{
    const qint32 num = invoice(edf, "L", "10/04/2026", 1000);
    EXPECT_EQ(kvb::SchedulePaymentPrompt("L", "EDF", kvb::ReadScheduleNet(num)),
              "Voulez-vous vraiment comptabiliser le règlement de 1 000,00 à EDF");
    creditNote(num, edf, -200);
    creditNote(num, edf, -300);
    const kvb::ScheduleNet net = kvb::ReadScheduleNet(num);
    EXPECT_EQ(net.net, 500);
    EXPECT_EQ(net.credits, 500);
    EXPECT_EQ(kvb::SchedulePaymentPrompt("P", "EDF", net),
              "Voulez-vous vraiment comptabiliser le règlement par prélèvement de 500,00 à EDF\n\n"
              "(facture de 1 000,00 moins avoir(s) de 500,00)");
    creditNote(num, edf, -600);
    EXPECT_LT(kvb::ReadScheduleNet(num).net, 0);
}

TEST_F(SchedulePaymentTest, AManualPieceIsItsLetterAndSevenDigits)
{
    const struct {
        const char* typed;
        const char* kind;
        const char* piece;
        const char* refusal;
    } cases[] = {
        {"L468", "L", "L0000468", ""},
        {"l12", "L", "L0000012", ""},
        {"C468", "L", "C468", "Pièce invalide !"},
        {"V468", "L", "V0000468", "La pièce doit commencer par 'L' !"},
        {"V", "V", "V", "Pièce invalide !"},
        {"V0", "V", "V", "Pièce invalide !"},
    };
    for (const auto& c : cases) {
        QString piece = c.typed;
        EXPECT_EQ(kvb::CheckManualPiece(piece, c.kind), c.refusal) << c.typed;
        EXPECT_EQ(piece, c.piece) << c.typed;
    }
}

TEST_F(SchedulePaymentTest, AFailureAtAnyWriteLeavesTheScheduleAndTheBooksAsBefore)
{
    const qint32 num = invoice(edf, "L", "10/04/2026", 1000, "RGLT EDF", bankText(), chequeText());
    creditNote(num, edf, -200);
    const qint32 transfer = invoice(orange, "V", "11/04/2026", 300, "RGLT ORANGE", bankText());
    creditNote(transfer, orange, -100);
    const QStringList before = kvbtest::TablesRows(db, tables());
    const struct {
        qint32 num;
        const char* piece;
        const char* fault;
    } cases[] = {
        {num, "L", "BEFORE INSERT ON ECR"},
        {num, "L", "BEFORE INSERT ON ECR WHEN NEW.MT>0"},
        {num, "L", "BEFORE INSERT ON LCR"},
        {num, "L", "BEFORE UPDATE OF CREDIT ON CPT"},
        {num, "L", "BEFORE DELETE ON FACTECH WHEN OLD.NUMECHLIEE IS NOT NULL"},
        {transfer, "V", "BEFORE INSERT ON VIREMENTS WHEN NEW.MT<0"},
        {transfer, "V", "BEFORE DELETE ON FACTECH"},
        {transfer, "V", "BEFORE INSERT ON SLDCENTRA"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fault);
        kvbtest::InjectFault(db, c.fault);
        const kvb::SchedulePayment paid = kvb::PayScheduledInvoice(c.num, c.piece, false);
        EXPECT_EQ(paid.noEcr, 0);
        EXPECT_FALSE(paid.failure.isEmpty());
        EXPECT_EQ(kvbtest::TablesRows(db, tables()), before);
        EXPECT_FALSE(kvb::HoldsLockRec(kvb::lockrec::Posting));
    }
    kvbtest::DropFault(db);
    EXPECT_GT(kvb::PayScheduledInvoice(num, "L", false).noEcr, 0);
    EXPECT_EQ(kvb::PayScheduledInvoice(num, "L", false).noEcr, 0) << "paid once, never twice";
    EXPECT_EQ(number("SELECT COUNT(*) FROM LCR"), 1);
}

} // namespace
