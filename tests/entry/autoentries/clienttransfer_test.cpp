// The client transfer without its window: what it needs to open, what its amount field and "Ok"
// accept, and the lines it appends to the draft, read back as the entry window loads them.
#include "core/records/prefs/prefs.h"
#include "core/settings/globalsettings.h"
#include "entry/autoentries/autoentryamount.h"
#include "entry/autoentries/clienttransfer.h"
#include "entry/draft/draftfile.h"
#include "tests/entry/postingdbfixture.h"

#include <gtest/gtest.h>

namespace {

// Fixture for the transfer tests. It adds the tax account to the posting database, names that
// account in the preference Init() looks up, and sets the euro that the debit-limit message prints
// after its amount. ready() then supplies a transfer with both accounts filled in by hand, so that
// a test can go straight to one check.
class ClientTransferTest : public kvbtest::PostingDbTest {
protected:
    void SetUp() override
    {
        PostingDbTest::SetUp();
        taxAccount = addAccount("", "44220000", "IMPOTS SUR PLUS-VALUES");
        kvb::WritePref(kvb::PrefCompteImpotPlusValue, QStringLiteral("44220000"));
        kvb::Settings().BookCurrency = QStringLiteral("EUR");
    }

    // A transfer from DUPONT (balance 300) to DURAND (balance 50), its journals found.
    kvb::ClientTransfer ready()
    {
        // Init() is checked with EXPECT_EQ because gtest's ASSERT macros cannot be used in a
        // function that returns a value; a failed opening is reported and the test still runs on.
        kvb::ClientTransfer transfer;
        EXPECT_EQ(transfer.Init(false), QString());
        // The trailing space in "DUPONT " is deliberate test data: Lines() drops it in "DE DUPONT
        // VENTE MAISON", while DebtorWarning() keeps it, hence the two spaces in its expected
        // text.
        transfer.from = {client, "4110-000123", "DUPONT ", 300};
        transfer.to = {client2, "4110-000124", "DURAND", 50};
        return transfer;
    }

    qint32 taxAccount = 0;
};

TEST(AutoEntryAmount, IsNormalisedBoundedAndFormatted)
{
    kvb::SetAmountFormat(QStringLiteral("##,###,###,##0.00"));
    const struct {
        const char* typed;
        const char* shown; // "refused": not valid
    } cases[] = {
        {"1234,5", "1 234,50"}, {"12-", "-12,00"}, {"12_", "-12,00"}, {"0", "0,00"},
        {"0,00", "0,00"},      {"ABC", "refused"}, {"0,0", "refused"}, {"99999999999999", "refused"},
    };
    // An empty optional becomes "refused", so one comparison covers both outcomes. A minus or
    // underscore typed last makes the amount negative; "0" and "0,00" pass as zero, but "0,0" does
    // not.
    for (const auto& c : cases)
        EXPECT_EQ(kvb::NormaliseAutoEntryAmount(QString::fromUtf8(c.typed), 1).value_or("refused"), c.shown) << c.typed;
}

TEST_F(ClientTransferTest, OpensOnlyWithItsJournalsAndTaxAccount)
{
    // The rows build on each other, as nothing undoes their SQL. At "no journal 70" the tax
    // account is already renamed, and at "no journal 41" journal 70 is gone as well. The messages
    // thus also prove the order of the checks: journal 41, then journal 70, then the tax account.
    // Reordering the rows would change what each one finds.
    const struct {
        const char* name;
        const char* sql;
        bool rentEdition;
        QString message;
    } cases[] = {
        {"all there", "", false, ""},
        {"no tax account in the rent edition", "UPDATE CPT SET NCPT='44229999' WHERE NCPT='44220000'", true, ""},
        {"no tax account", "UPDATE CPT SET NCPT='44229999' WHERE NCPT='44220000'", false,
         "Le compte 4422xxxx IMPOTS SUR PLUS-VALUES IMMOBILIERES n'existe pas ou n'est pas défini dans les paramètres !"},
        {"no journal 70", "UPDATE CPT SET JL='71' WHERE JL='70'", false, "Le journal 70 n'existe pas !"},
        {"no journal 41", "UPDATE CPT SET JL='42' WHERE JL='41'", false, "Le journal 41 n'existe pas !"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (*c.sql)
            db.Execute(QString::fromUtf8(c.sql));
        kvb::ClientTransfer transfer;
        EXPECT_EQ(transfer.Init(c.rentEdition), c.message);
    }
}

TEST_F(ClientTransferTest, OkRefusesInTheDialogsOrder)
{
    kvb::ClientTransfer transfer = ready();
    // The field is the position of the faulty input: 0 and 1 for the accounts, 2 amount, 3 object,
    // 4 tax, -1 when accepted. Early rows leave the later fields empty too, so they show that the
    // first fault wins. An object of spaces counts as empty, and an empty tax is allowed.
    const struct {
        const char* name;
        bool from, to;
        kvb::ClientTransferFields fields;
        int field;
        QString message;
    } cases[] = {
        {"first account", false, false, {"", "", ""}, 0, "Veuillez indiquez le premier compte de l'écriture !"},
        {"second account", true, false, {"", "", ""}, 1, "Veuillez indiquez le deuxième compte de l'écriture !"},
        {"amount", true, true, {"0,00", "", ""}, 2, "Veuillez compléter le montant de l'écriture !"},
        {"negative amount", true, true, {"-5,00", "", ""}, 2, "Le montant de l'écriture ne peut pas être négatif !"},
        {"object", true, true, {"5,00", "  ", ""}, 3, "Veuillez compléter l'objet de l'écriture !"},
        {"negative tax", true, true, {"5,00", "VENTE", "-1,00"}, 4,
         "Le montant de l'impôt sur plus-value ne peut pas être négatif !"},
        {"accepted", true, true, {"5,00", "VENTE", ""}, -1, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // An account number of 0 stands for an account not chosen yet; both are set again for each
        // row because the transfer is shared by the loop.
        transfer.from.num = c.from ? client : 0;
        transfer.to.num = c.to ? client2 : 0;
        const kvb::AutoEntryRefusal refusal = transfer.OkRefusal(c.fields);
        EXPECT_EQ(refusal.field, c.field);
        EXPECT_EQ(refusal.message, c.message);
    }
}

TEST_F(ClientTransferTest, WritesTwoLinesAndTwoMoreForATax)
{
    const kvb::ClientTransfer transfer = ready();
    const QString tax = " - IMPOT SUR PLUS-VALUE - VENTE MAISON";
    // Each entry balances to zero and each label names the other side. The tax is rounded to the
    // cent before it is judged: 0,004 becomes 0,00 and adds nothing, while 120,456 becomes 120,46
    // and adds a second entry, numbered 7 + 1 = 8, in journal 70 from the receiving client to the
    // tax account.
    const struct {
        const char* name;
        const char* tax;
        QStringList lines; // journal|account|entry|label|amount
    } cases[] = {
        {"no tax", "", {"41|4110-000123|7|A DURAND VENTE MAISON|-1 500,00", "41|4110-000124|7|DE DUPONT VENTE MAISON|1 500,00"}},
        {"tax under half a cent", "0,004", {"41|4110-000123|7|A DURAND VENTE MAISON|-1 500,00",
                                            "41|4110-000124|7|DE DUPONT VENTE MAISON|1 500,00"}},
        {"tax",
         "120,456",
         {"41|4110-000123|7|A DURAND VENTE MAISON|-1 500,00", "41|4110-000124|7|DE DUPONT VENTE MAISON|1 500,00",
          "70|4110-000124|8|A 44220000" + tax + "|-120,46", "70|44220000|8|DE DURAND" + tax + "|120,46"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QStringList lines;
        for (const kvb::PostingLine& line : transfer.Lines(7, {"1500", " VENTE MAISON ", c.tax}))
            lines += QStringList{line.colJl, line.colCpt, QString::number(line.noEcr), line.colLib, line.colMt}.join('|');
        EXPECT_EQ(lines, c.lines);
    }
    // The joined texts above leave out the record numbers, so the journal and account behind the
    // displayed codes are checked here.
    const std::vector<kvb::PostingLine> lines = transfer.Lines(7, {"1500", "VENTE", "10"});
    EXPECT_EQ(lines[0].numJl, indivJournal);
    EXPECT_EQ(lines[2].numJl, sales);
    EXPECT_EQ(lines[3].numCpt, taxAccount);
    for (const kvb::PostingLine& line : lines)
        EXPECT_EQ(line.colPiece, QString());
}

TEST_F(ClientTransferTest, TheDraftLoadsAsTwoConsecutiveEntries)
{
    const kvb::ClientTransfer transfer = ready();
    // this-> is needed: the new variable is already in scope in its own initialiser and hides the
    // fixture's path() function.
    const QString path = this->path(QStringLiteral("work/Poste3.TMP"));
    QString error;
    ASSERT_TRUE(kvb::AppendDraft(path, transfer.Lines(1, {"100", "VENTE", "10"}), false, error)) << error.toStdString();

    kvb::PostingGrid grid;
    ASSERT_TRUE(kvb::LoadDraft(path, grid, error)) << error.toStdString();
    // This must be an ASSERT, since the lines below index up to 3. The entry numbers are then
    // compared with each other rather than with the 1 passed to Lines().
    ASSERT_EQ(grid.lines.size(), 4u);
    EXPECT_EQ(grid.lines[0].noEcr, grid.lines[1].noEcr);
    EXPECT_EQ(grid.lines[2].noEcr, grid.lines[0].noEcr + 1);
    EXPECT_EQ(grid.lines[3].noEcr, grid.lines[2].noEcr);
    EXPECT_EQ(grid.lines[3].colCpt.trimmed(), "44220000");
    EXPECT_EQ(grid.lines[3].colMt.trimmed(), "10,00");
}

TEST_F(ClientTransferTest, ChecksOfTheAccountsAndTheAmount)
{
    kvb::ClientTransfer transfer = ready();
    EXPECT_FALSE(kvb::ClientTransfer::AccountRefusal("41430000").isEmpty());
    EXPECT_TRUE(kvb::ClientTransfer::AccountRefusal("4110-000123").isEmpty());

    // A positive amount is taken from the first account, a negative one from the second. 300 - 200
    // leaves 100, so no warning; 300 - 400 = -100 names DUPONT; 50 - 80 = -30 names DURAND.
    EXPECT_EQ(transfer.DebtorWarning(200), QString());
    EXPECT_EQ(transfer.DebtorWarning(400), "Le client 4110-000123 DUPONT  devient débiteur !");
    EXPECT_EQ(transfer.DebtorWarning(-80), "Le client 4110-000124 DURAND devient débiteur !");

    EXPECT_EQ(transfer.DebitLimitRefusal(1000), QString()) << "profile 1 has no limit";
    // The current user is shared state, so the check without a limit has to come before this
    // change. With a threshold of 100, 300 - 400 = -100 is just allowed, 300 - 400.01 = -100.01 is
    // refused, and on the other side 50 - 151 = -101 is refused.
    kvb::CurrentUser().PROFIL = 5;
    kvb::CurrentUser().SEUILDEBIT = 100;
    EXPECT_EQ(transfer.DebitLimitRefusal(400), QString());
    EXPECT_EQ(transfer.DebitLimitRefusal(400.01),
              "Vos droits d'accès n'autorisent pas une saisie rendant un client débiteur de plus de 100,00 EUR !");
    EXPECT_EQ(transfer.DebitLimitRefusal(-151), QString("Vos droits d'accès n'autorisent pas une saisie rendant un "
                                                        "client débiteur de plus de 100,00 EUR !"));
}

} // namespace
