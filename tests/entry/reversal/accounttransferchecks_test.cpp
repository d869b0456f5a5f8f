// What the client-account transfer refuses, and what it needs before it opens.
#include "entry/reversal/accounttransferchecks.h"
#include "tests/entry/postingdbfixture.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

// Covers the refusal given for a chosen account, the accounts and journals the dialog looks up,
// and the text of the final question.
class AccountTransferChecksTest : public kvbtest::PostingDbTest {
protected:
    // An avance of 0 makes an ordinary line; the test uses 9 for one still waiting in advance
    // entry.
    void postLine(qint32 num, int noecr, int avance)
    {
        db.Execute("INSERT INTO ECR (NOECR, DATE, AVANCE, NUMCPT, NUMJRL, MT, LIBELLE, DEV) VALUES (?, ?, ?, ?, 12, 10, 'X', 0)",
                   {noecr, QDate(2026, 3, 2), avance, num});
    }
};

TEST_F(AccountTransferChecksTest, TheFirstPendingItemGivesItsRefusal)
{
    // A second 4110 account, whose entry 11 shows that a cheque on someone else's entry does not
    // hold the client back.
    const qint32 other = addAccount("4110", "000125", "MARTIN");
    postLine(client, 10, 0);
    postLine(other, 11, 0);
    // Fee lines up to number 5 count as carried. Of the three added below, 5 is therefore
    // accepted, 6 is accepted because of PASREPORT, and 7 is refused.
    kvb::WritePref(kvb::Pref::DernierNumLignesTaxeReporte, "5");
    struct Case {
        const char* what;
        std::function<void()> make;
        const char* code;
        const char* refusal;
    };
    // The pending items stand in the reverse of the order in which they are checked: cheques come
    // first, then transfers, advance entries and fees. Each new item is thus found before those
    // already there, and its message takes over. Moving a row would change the refusals expected
    // after it.
    const std::vector<Case> cases = {
        {"nothing pending", [] {}, "4110-000123", ""},
        {"a general account", [] {}, "53000000", "Cette fonction n'est possible qu'avec un compte 4110 !"},
        {"a consignment account", [] {}, "4119-000123", "Cette fonction n'est possible qu'avec un compte 4110 !"},
        {"another account's cheque", [this] { db.Execute("INSERT INTO LCR (NOECR) VALUES (11)"); }, "4110-000123", ""},
        {"a fee line already carried",
         [this] {
             // The fee belongs to the client through NUMKVB, and the later fee lines hang on the
             // same record through NUMJTX 1.
             db.Execute("INSERT INTO TAXE (NUM, NUMKVB) VALUES (1, ?)", {client});
             db.Execute("INSERT INTO LIGNES_TAXE (NUM, NUMJTX, PASREPORT) VALUES (5, 1, 0)");
         },
         "4110-000123", ""},
        {"a fee line kept off the accounts",
         [this] { db.Execute("INSERT INTO LIGNES_TAXE (NUM, NUMJTX, PASREPORT) VALUES (6, 1, 1)"); }, "4110-000123", ""},
        {"a fee line waiting", [this] { db.Execute("INSERT INTO LIGNES_TAXE (NUM, NUMJTX, PASREPORT) VALUES (7, 1, 0)"); },
         "4110-000123", "Cette fonction n'est pas autorisée tant que des taxes sont en attente pour ce compte !"},
        {"an entry in advance", [this] { postLine(client, 800, 9); }, "4110-000123",
         "Cette fonction n'est pas autorisée tant que des écritures sont en attente en saisie d'avance pour ce compte !"},
        {"a transfer waiting", [this] { db.Execute("INSERT INTO VIREMENTS (NUMCPT) VALUES (?)", {client}); }, "4110-000123",
         "Cette fonction n'est pas autorisée tant que des virements sont en attente pour ce compte !"},
        {"a cheque waiting", [this] { db.Execute("INSERT INTO LCR (NOECR) VALUES (10)"); }, "4110-000123",
         "Cette fonction n'est pas autorisée tant que des chèques/reçus sont en attente pour ce compte !"},
    };
    // Each case adds to the ones before: the refusal shown is the first in the order checked.
    for (const Case& c : cases) {
        c.make();
        EXPECT_EQ(kvb::AccountTransferRefusal(client, QString::fromUtf8(c.code)), QString::fromUtf8(c.refusal)) << c.what;
    }
    // The second client has no lines at all, which is refused with advice to change the title in
    // the account's record instead.
    EXPECT_EQ(kvb::AccountTransferRefusal(client2, "4110-000124"),
              "Cette fonction n'est pas autorisée car il n'y a aucune écriture dans ce compte !\r\n"
              "L'intitulé de ce compte peut être modifié dans la fiche.");
}

TEST_F(AccountTransferChecksTest, TheDialogNeedsJournals41And70AndTheTaxAccount)
{
    kvb::AccountTransferAccounts found;
    // Both journals are present at this point, so the missing tax account is the only obstacle.
    EXPECT_EQ(kvb::FindAccountTransferAccounts(found),
              "Le compte 4422xxxx IMPOTS SUR PLUS-VALUES IMMOBILIERES n'existe pas ou n'est pas défini dans les paramètres !");
    const qint32 tax = addAccount("", "44220000", "IMPOTS SUR PLUS-VALUES");
    // The account must exist and also be named in the preference; the two are set together here.
    kvb::WritePref(kvb::PrefCompteImpotPlusValue, "44220000");
    EXPECT_EQ(kvb::FindAccountTransferAccounts(found), "");
    EXPECT_EQ(found.journal41, indivJournal);
    EXPECT_EQ(found.journal41Account, "41000000");
    EXPECT_EQ(found.journal70, sales);
    EXPECT_EQ(found.taxAccount, tax);
    // A journal is found through the JL of its account, so clearing it removes the journal while
    // the account stays.
    db.Execute("UPDATE CPT SET JL='' WHERE NUM=?", {sales});
    EXPECT_EQ(kvb::FindAccountTransferAccounts(found), "Le journal 70 n'existe pas !");
    db.Execute("UPDATE CPT SET JL='' WHERE NUM=?", {indivJournal});
    // Journal 70 is still missing, yet the message names 41: that one is looked for first.
    EXPECT_EQ(kvb::FindAccountTransferAccounts(found), "Le journal 41 n'existe pas !");
}

// The question is built from its three arguments alone, so this test needs no database fixture.
TEST(AccountTransferQuestion, NamesTheAccountItsClassAndTheNewTitle)
{
    EXPECT_EQ(kvb::AccountTransferQuestion("4110-000123", "DUPONT", "DUPONT BIS"),
              "Vous allez contre-passer la totalité du compte : \r\n\r\n4110-000123 DUPONT\r\n\r\n"
              "vers un nouveau compte de classe 4110, intitulé :\r\n\r\nDUPONT BIS\r\n\r\n"
              "Voulez-vous vraiment contre-passer le compte ?");
}

} // namespace
