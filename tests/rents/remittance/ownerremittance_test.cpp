#include "rents/remittance/ownerremittance.h"

#include "core/workstation/posts/lockfile.h"
#include "tests/rents/remittance/ownerremittancefixture.h"
#include "tests/support/faultinjection.h"

#include <gtest/gtest.h>

namespace {

using kvb::PostOwnerRemittance;
namespace mode = kvb::remittancemode;

class OwnerRemittancePostingTest : public kvbtest::OwnerRemittanceTest {};

TEST_F(OwnerRemittancePostingTest, LetterChequeDebitsTheOwnerAndWaitsForPrinting)
{
    const kvb::OwnerRemittanceResult result = PostOwnerRemittance(remittance(mode::Cheque, "L", {{"REVERSEMENT JUIN", 100}}), false);
    EXPECT_EQ(result.linesWritten, 1);
    EXPECT_EQ(result.piece, "L");
    EXPECT_EQ(ownerLines(), QStringList({QString::number(result.noEcr) + "|0|52|L|REVERSEMENT JUIN|-100|REV|0"}));
    EXPECT_EQ(rows("SELECT NOECR, NUMJRL, LCR, MODE, ADR1, ADR5, ORD1, REM12345 FROM LCR"),
              QStringList({QString::number(result.noEcr) + "|52|L|CHEQUE|M. DUPONT JEAN|69001 LYON|M. DUPONT JEAN|"
                           "Pour le compte de DUPONT JEAN\r\nCompte   : 00012345678\r\nEtablis. : 30002\r\nGuichet  : 00550\r\n"}));
    EXPECT_EQ(ownerRow("DEBIT, CREDIT, NUMECRVERSE"), "100|1000|" + QString::number(maxEcrNum()));
    EXPECT_TRUE(rows("SELECT * FROM VIREMENTS").isEmpty());
    EXPECT_FALSE(kvb::HoldsLockRec(kvb::lockrec::Posting));
}

TEST_F(OwnerRemittancePostingTest, WhatEachPieceLeavesToPay)
{
    const struct {
        int mode;
        const char* piece;
        int lcrRows;
        int transferRows;
    } cases[] = {
        {mode::Cheque, "L", 1, 0},
        {mode::Cheque, "L0000012", 0, 0}, // a cheque written by hand
        {mode::BankTransfer, "V", 0, 1},
        {mode::BankTransfer, "V0000012", 0, 0},
        {mode::BankTransfer, "E", 0, 1},
        {mode::Cash, "", 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.piece);
        db.Execute("DELETE FROM LCR");
        db.Execute("DELETE FROM VIREMENTS");
        const kvb::OwnerRemittanceResult result = PostOwnerRemittance(remittance(c.mode, c.piece, {{"REV", 10}}), false);
        EXPECT_EQ(result.linesWritten, 1);
        EXPECT_EQ(rows("SELECT * FROM LCR").size(), c.lcrRows);
        EXPECT_EQ(rows("SELECT * FROM VIREMENTS").size(), c.transferRows);
    }
}

TEST_F(OwnerRemittancePostingTest, TwoLinesByTransferMakeOneTransferOfTheirTotal)
{
    const kvb::OwnerRemittanceResult result =
        PostOwnerRemittance(remittance(mode::BankTransfer, "V", {{"LOYERS", 300}, {"CHARGES", 50.5}, {"RIEN", 0.004}}), false);
    EXPECT_EQ(result.linesWritten, 2);
    const QString no = QString::number(result.noEcr);
    EXPECT_EQ(ownerLines(), QStringList({no + "|0|52|V|LOYERS|-300|REV|0", no + "|0|52|V|CHARGES|-50,5|REV|0"}));
    EXPECT_EQ(rows("SELECT NOECR, PIECE, MT, LIB, BENEF, IBAN, BIC, PAYSBENEF, FORMAT, MULTI, URGENT, NUMJL, REFNOT, RESPONSABLE "
                   "FROM VIREMENTS"),
              QStringList({no + "|V|350,5|LOYERS|DUPONT JEAN|FR7630002005500001234567812|CRLYFRPP|FR|1|0|0|52|AB|CD"}));
    EXPECT_EQ(ownerRow("DEBIT, NUMECRVERSE"), "350,5|" + QString::number(maxEcrNum()));
}

TEST_F(OwnerRemittancePostingTest, NothingToPostOrDetailsMissing)
{
    const struct {
        const char* what;
        int mode;
        const char* piece;
        std::vector<kvb::RemittanceLine> lines;
        std::function<void(kvb::OwnerRemittance&)> change;
        bool incompleteBank;
        QString refusal;
    } cases[] = {
        {"zero lines", mode::Cheque, "L", {{"A", 0}, {"B", 0.001}}, {}, false, {}},
        {"no BIC for EDI 9.0", mode::BankTransfer, "E", {{"A", 10}}, [](auto& r) { r.payee.bic.clear(); }, true, {}},
        {"no country for V", mode::BankTransfer, "V", {{"A", 10}}, [](auto& r) { r.payee.country = " "; }, true, {}},
        {"no address", mode::Cheque, "L", {{"A", 10}},
         [](auto& r) { r.payee.address[0].clear(); r.payee.address[4].clear(); }, false, "L'adresse est obligatoire\r\n"},
        {"no payee, default piece", mode::Cheque, "", {{"A", 10}}, [](auto& r) { r.payee.payee[0].clear(); }, false,
         "L'ordre est obligatoire"},
        {"no target account", mode::ClientTransfer, "", {{"A", 10}}, {}, false, "Le client est obligatoire !"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        kvb::OwnerRemittance r = remittance(c.mode, c.piece, c.lines);
        if (c.change)
            c.change(r);
        const kvb::OwnerRemittanceResult result = PostOwnerRemittance(r, false);
        EXPECT_EQ(result.linesWritten, 0);
        EXPECT_EQ(result.incompleteBank, c.incompleteBank);
        EXPECT_EQ(result.refusal, c.refusal);
        EXPECT_TRUE(ownerLines().isEmpty());
        EXPECT_TRUE(rows("SELECT * FROM LCR").isEmpty());
        EXPECT_TRUE(rows("SELECT * FROM VIREMENTS").isEmpty());
        EXPECT_EQ(ownerRow("DEBIT, NUMECRVERSE"), "0|");
    }
}

TEST_F(OwnerRemittancePostingTest, EdiTransferIsHeldWithTheBeneficiaryInItsFirstLabel)
{
    const kvb::OwnerRemittanceResult result =
        PostOwnerRemittance(remittance(mode::BankTransfer, "E", {{"REVERSEMENT", 120}, {"SOLDE", 5}}), false);
    EXPECT_EQ(result.noEcr, 800001);
    EXPECT_EQ(ownerLines(), QStringList({"800001|2|52|E|REVERSEMENT DUPONT JEAN|-120|REV|0", "800001|2|52|E|SOLDE|-5|REV|0"}));
    EXPECT_EQ(rows("SELECT PIECE, MT, LIB, INDICE, TOT FROM VIREMENTS"), QStringList({"E|125|REVERSEMENT DUPONT JEAN|1|125"}));
    EXPECT_GT(rows("SELECT NOEDI FROM VIREMENTS WHERE NOEDI>0").size(), 0);
    // Held lines leave the balance alone; the marker moves.
    EXPECT_EQ(ownerRow("DEBIT, NUMECRVERSE"), "0|" + QString::number(maxEcrNum()));
}

TEST_F(OwnerRemittancePostingTest, EdiBankCheckFollowsTheVersionAsANumber)
{
    const struct {
        const char* version;
        const char* emptied; // the field left blank
        int written;
    } cases[] = {
        {"10.0", "bic", 0},  // 10.0 is later than 8.5: IBAN and BIC asked
        {"10.0", "key", 1},
        {"8.0", "key", 0},   // before 8.5: the RIB's four fields asked
        {"8.0", "bic", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.version) + " " + c.emptied);
        kvb::Settings().EdiVersion = c.version;
        kvb::OwnerRemittance r = remittance(mode::BankTransfer, "E", {{"A", 10}});
        (QString(c.emptied) == "bic" ? r.payee.bic : r.payee.ribKey).clear();
        const kvb::OwnerRemittanceResult result = PostOwnerRemittance(r, false);
        EXPECT_EQ(result.linesWritten, c.written);
        EXPECT_EQ(result.incompleteBank, c.written == 0);
    }
}

TEST_F(OwnerRemittancePostingTest, AdvanceEntryKeepsTheBalanceAndMovesTheMarker)
{
    kvb::OwnerRemittance r = remittance(mode::Cash, "", {{"ESPECES", 40}});
    r.advance = true;
    const kvb::OwnerRemittanceResult result = PostOwnerRemittance(r, false);
    EXPECT_EQ(result.linesWritten, 1);
    EXPECT_EQ(rows("SELECT AVANCE, DATE FROM ECR").value(0).section('|', 0, 0), "9");
    EXPECT_EQ(kvbtest::QueryRows(db, "SELECT COUNT(*) FROM ECR WHERE DATE=?", {QDate(2026, 6, 20)}).value(0), "1");
    EXPECT_EQ(ownerRow("DEBIT, CREDIT, NUMECRVERSE"), "0|1000|" + QString::number(maxEcrNum()));
}

TEST_F(OwnerRemittancePostingTest, RemittanceToAnotherAccountCreditsItInTheSameEntry)
{
    kvb::OwnerRemittance r = remittance(mode::ClientTransfer, "", {{"VIRE A CLIENT", 250}});
    r.target = client;
    const kvb::OwnerRemittanceResult result = PostOwnerRemittance(r, false);
    const QString no = QString::number(result.noEcr);
    EXPECT_EQ(ownerLines(), QStringList({no + "|0|41||VIRE A CLIENT|-250|REV|0",
                                         no + "|0|41||DE 4112-000001 DUPONT JEAN - REVERSEMENT GERANCE|250||0"}));
    EXPECT_EQ(kvbtest::QueryRows(db, "SELECT CREDIT FROM CPT WHERE NUM=?", {client}).value(0), "250");
    EXPECT_EQ(ownerRow("NUMECRVERSE"), QString::number(maxEcrNum() - 1));
}

TEST_F(OwnerRemittancePostingTest, AFailureAtAnyWriteLeavesNothingAndTheLockFree)
{
    const QStringList tables{"ECR", "CPT", "LCR", "VIREMENTS"};
    const QStringList faults{"BEFORE INSERT ON ECR", "BEFORE UPDATE ON CPT", "BEFORE INSERT ON LCR", "BEFORE INSERT ON VIREMENTS"};
    for (const char* piece : {"L", "V"}) {
        SCOPED_TRACE(piece);
        const int payMode = QString(piece) == "L" ? mode::Cheque : mode::BankTransfer;
        QStringList relevant = faults;
        relevant.removeAt(QString(piece) == "L" ? 3 : 2);
        kvbtest::ExpectWholeAtEachFault(db, relevant, tables, [&] {
            PostOwnerRemittance(remittance(payMode, piece, {{"A", 10}, {"B", 20}}), false);
        });
        EXPECT_FALSE(kvb::HoldsLockRec(kvb::lockrec::Posting));
    }
    kvb::OwnerRemittance r = remittance(mode::ClientTransfer, "", {{"A", 10}});
    r.target = client;
    kvbtest::ExpectWholeAtEachFault(db, {"BEFORE INSERT ON ECR WHEN NEW.NUMCPT=" + QString::number(client)}, tables,
                                    [&] { PostOwnerRemittance(r, false); });
}

} // namespace
