// The client account and balances a fee note starts from.
#include "fees/noteside/feeclientaccount.h"
#include "tests/fees/noteside/feesidefixture.h"
#include "tests/support/qstringprint.h"

#include <gtest/gtest.h>

namespace {

using FeeClientAccountTest = kvbtest::FeeSideTest;

TEST_F(FeeClientAccountTest, HeldEntriesTurnTheCaptionsIntoForecasts)
{
    const int client = Account("4110", "123", "DUPONT", 0, 500);
    Entry(client, 800001, 40, "VIREMENT EDI");
    Entry(client, 12, 25, "AVANCE", 9);
    const kvb::FeeClientAccount account = kvb::InitCompta(note, client, false);
    ASSERT_TRUE(account.found);
    EXPECT_EQ(account.accountText, QStringLiteral("4110-000123 DUPONT"));
    EXPECT_EQ(account.ref, QStringLiteral("R1"));
    EXPECT_EQ(account.address[0], QStringLiteral("DUPONT")) << "trimmed";
    EXPECT_EQ(account.address[5], QStringLiteral("PARIS"));
    EXPECT_EQ(account.balanceCaption, QStringLiteral("Solde prévu du compte :"));
    EXPECT_EQ(account.newBalanceCaption, QStringLiteral("Nouveau solde prévu du compte :"));
    EXPECT_EQ(account.heldAdvanceText, QStringLiteral("Ecrit. SAS = 40,00      Ecrit. d'avance = 25,00"));
    EXPECT_EQ(account.balanceTooltip, QStringLiteral("Solde = 500,00 + Ecrit. SAS = 40,00"));
    EXPECT_TRUE(account.nextDayShown);
    EXPECT_DOUBLE_EQ(account.currentBalance, 540);
    EXPECT_DOUBLE_EQ(note.header.soldeActuel, 540);
    EXPECT_DOUBLE_EQ(note.header.advanceTotal, 25);
    EXPECT_FALSE(note.header.cptNotaire);
}

TEST_F(FeeClientAccountTest, TheBalancesKeepTheirCents)
{
    const struct {
        double held;     // an entry held for the next day (NOECR above 800000)
        double advance;  // an advance entry
        const char* heldAdvance;
        double current;  // 500 on the account, plus what is held
    } cases[] = {
        {-123.45, 0, "Ecrit. SAS = -123,45", 376.55},
        {0.5, 0, "Ecrit. SAS = 0,50", 500.5},
        {-0.25, 12.75, "Ecrit. SAS = -0,25      Ecrit. d'avance = 12,75", 499.75},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.heldAdvance);
        const int client = Account("4110", "123", "DUPONT", 0, 500);
        Entry(client, 800001, c.held, "VIREMENT EDI");
        if (c.advance != 0)
            Entry(client, 12, c.advance, "AVANCE", 9);
        const kvb::FeeClientAccount account = kvb::InitCompta(note, client, false);
        EXPECT_EQ(account.heldAdvanceText, QString::fromLatin1(c.heldAdvance));
        EXPECT_DOUBLE_EQ(account.held, c.held);
        EXPECT_DOUBLE_EQ(account.advance, c.advance);
        EXPECT_DOUBLE_EQ(account.currentBalance, c.current);
        EXPECT_DOUBLE_EQ(note.header.soldeActuel, c.current);
        db.Execute("DELETE FROM ECR");
        db.Execute("DELETE FROM CPT WHERE NUM=?", {client});
    }
}

TEST_F(FeeClientAccountTest, AdvanceEntriesAloneShowOnlyTheirPart)
{
    const int client = Account("4110", "7", "MARTIN");
    Entry(client, 3, -10, "AVANCE", 9);
    const kvb::FeeClientAccount account = kvb::InitCompta(note, client, false);
    EXPECT_EQ(account.heldAdvanceText, QStringLiteral("Ecrit. d'avance = -10,00"));
    EXPECT_EQ(account.balanceCaption, QStringLiteral("Solde actuel du compte :"));
    EXPECT_EQ(account.balanceTooltip, QStringLiteral("Solde = 0,00"));
    EXPECT_TRUE(account.nextDayShown);
}

TEST_F(FeeClientAccountTest, InvoicedRowsNotPostedYetComeOffTheBalanceOnEightDigitAccounts)
{
    const int client = Account("4110", "9", "DURAND", 0, 1000);
    const int other = Account("4110", "10", "AUTRE");
    const int note1 = Note(client, "0001");
    FeeRow(note1, "F00001", "70620000", 100);  // posted already (below the mark)
    kvb::WritePref(kvb::Pref::DernierNumLignesTaxeReporte, QString::number(LastNum("LIGNES_TAXE")));
    FeeRow(note1, "F00002", "70620000", 200);  // to post
    FeeRow(note1, "F00002", "44571000", 40);   // to post
    FeeRow(note1, "F00002", "70640000", 7, 1); // left out of the posting
    FeeRow(note1, "", "70620000", 999);        // an open line, not invoiced
    FeeRow(note1, "F00000", "00000000", 0);    // the settle marker
    FeeRow(Note(other, "0002"), "F00003", "70620000", 55); // another client's
    EXPECT_DOUBLE_EQ(kvb::FeeInvoicedNotPosted(client), 240);
    const kvb::FeeClientAccount account = kvb::InitCompta(note, client, false);
    EXPECT_DOUBLE_EQ(account.currentBalance, 760);
    EXPECT_EQ(note.totals.balanceText, QStringLiteral("760,00"));
}

TEST_F(FeeClientAccountTest, AnInvoicedRowWithAnEmptyFieldCountsForNothing)
{
    const struct {
        const char* change; // made on the row of 200 to post
        double notPosted;
    } cases[] = {
        {"UPDATE LIGNES_TAXE SET MT=NULL WHERE MT=200", 40},
        {"UPDATE LIGNES_TAXE SET CPT=NULL WHERE MT=200", 40},
        {"UPDATE LIGNES_TAXE SET CPT='' WHERE MT=200", 40},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.change);
        db.Execute("DELETE FROM LIGNES_TAXE");
        const int client = Account("4110", "9", "DURAND", 0, 1000);
        const int noteNum = Note(client, "0001");
        FeeRow(noteNum, "F00002", "70620000", 200);
        FeeRow(noteNum, "F00002", "44571000", 40);
        db.Execute(c.change);
        EXPECT_DOUBLE_EQ(kvb::FeeInvoicedNotPosted(client), c.notPosted);
        EXPECT_DOUBLE_EQ(kvb::InitCompta(note, client, false).currentBalance, 1000 - c.notPosted);
    }
}

TEST_F(FeeClientAccountTest, NotaryAndOwnerAccountsAndProjects)
{
    kvb::WritePref(kvb::Pref::CollectifNotaires, QStringLiteral("4119"));
    EXPECT_TRUE(kvb::InitCompta(note, Account("4119", "1", "ETUDE"), false).notaryClient);
    EXPECT_TRUE(note.header.cptNotaire);
    EXPECT_EQ(kvb::InitCompta(note, Account("4112", "2", "PROPRIO"), false).lotCaption, QStringLiteral("N° Lot"));
    EXPECT_EQ(kvb::InitCompta(note, Account("4114", "3", "BAILLEUR"), false).lotCaption, QStringLiteral("N° Bail"));
    EXPECT_FALSE(kvb::InitCompta(note, Account("4110", "4", "PROJET"), true).found) << "nothing for a project";
}

} // namespace
