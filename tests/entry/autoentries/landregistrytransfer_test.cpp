// The land-registry transfer without its window: journal 70, the labels and signs of its two
// lines in both entry modes and with an amount typed in the other currency, the checks of "Ok"
// and the accounts checked again before anything is written.
#include "core/settings/globalsettings.h"
#include "entry/autoentries/landregistrytransfer.h"
#include "tests/entry/postingdbfixture.h"

#include <gtest/gtest.h>

namespace {

// Exercises kvb::LandRegistryTransfer on a client account and a land-registry account that both
// move in journal 70. SetUp creates the registry account and fixes the currencies and the rate
// that the labels and amounts depend on; ready() then runs Init and fills in both parties. From
// there the tests follow the dialog: OkRefusal checks the fields, the limit and debtor checks
// weigh the amount against the balance, AccountRecheck reads the accounts again, and Lines builds
// the pair. Refusals carry the index of the field concerned, or -1 when nothing is refused.
class LandRegistryTransferTest : public kvbtest::PostingDbTest {
protected:
    void SetUp() override
    {
        // The base class must come first: addAccount and WritePref below need the database it
        // prepares.
        PostingDbTest::SetUp();
        hypo = addAccount("", "44210000", "CONSERVATION DES HYPOTHEQUES");
        kvb::Settings().BookCurrency = QStringLiteral("EUR");
        kvb::Settings().OtherCurrencyLetter = QStringLiteral("F");
        kvb::Settings().CounterValueRate = 0.152449;
        // Journal 70 takes the clients and the land-registry accounts, as in the offices.
        kvb::WritePref(kvb::Pref::RacinesCompatiblesJl70, "41/44/70");
    }

    kvb::LandRegistryTransfer ready(const QString& registryName = "CONSERVATION DES HYPOTHEQUES")
    {
        kvb::LandRegistryTransfer transfer;
        EXPECT_EQ(transfer.Init(), QString());
        // The last value is the balance, 300 for the client, on which the debit tests below rely.
        // The trailing space in the name is deliberate input: labels drop it, while the debtor
        // warning keeps it.
        transfer.client = {client, "4110-000123", "DUPONT ", 300};
        transfer.registry = {hypo, "44210000", registryName, 0};
        return transfer;
    }

    qint32 hypo = 0;
};

TEST_F(LandRegistryTransferTest, NeedsJournal70)
{
    kvb::LandRegistryTransfer transfer;
    EXPECT_EQ(transfer.Init(), QString());
    EXPECT_EQ(transfer.journal(), sales);
    EXPECT_EQ(transfer.journalAccount(), "70000000");
    db.Execute("UPDATE CPT SET JL='71' WHERE JL='70'");
    // The second Init on the same object has to query the accounts again; keeping the journal
    // found the first time would hide that it is gone.
    EXPECT_EQ(transfer.Init(), "Le journal 70 n'existe pas !");
}

TEST_F(LandRegistryTransferTest, LabelsAndSignsOfTheTwoLines)
{
    // With debitCredit false, the first field is a signed debit of the client: 150 gives the
    // client -150,00 and -80,5 gives +80,50. With it true, the first two fields are the debit and
    // credit columns, and -40 in the debit column remains a debit of 40. The registry line takes
    // the opposite amount, and "A" or "DE" follows the sign. A franc prefix in the object moves to
    // the front of the label with the line's own sign. Labels stop at 80 characters: "A HYPO / "
    // takes 9 and leaves 71, "DE DUPONT / " takes 12 and leaves 68.
    const struct {
        const char* name;
        const char* registryName;
        kvb::LandRegistryTransferFields fields;
        bool debitCredit;
        QStringList lines; // account|label|amount
    } cases[] = {
        {"a debit of the client", "CONSERVATION DES HYPOTHEQUES", {"150", "", "VENTE X"}, false,
         {"4110-000123|A HYPO / VENTE X|-150,00", "44210000|DE DUPONT / VENTE X|150,00"}},
        {"a negative amount", "SERVICE DU CADASTRE", {"-80,5", "", "PLAN"}, false,
         {"4110-000123|DE CADASTRE / PLAN|80,50", "44210000|A DUPONT / PLAN|-80,50"}},
        {"neither word", "  SPF AIX 2  ", {"10", "", "X"}, false,
         {"4110-000123|A SPF AIX 2 / X|-10,00", "44210000|DE DUPONT / X|10,00"}},
        {"the word is case-sensitive", "Hypotheques", {"10", "", "X"}, false,
         {"4110-000123|A Hypotheques / X|-10,00", "44210000|DE DUPONT / X|10,00"}},
        {"the client's credit", "HYPO", {"", "100", "VENTE"}, true,
         {"4110-000123|DE HYPO / VENTE|100,00", "44210000|A DUPONT / VENTE|-100,00"}},
        {"the client's debit typed negative", "HYPO", {"-40", "", "VENTE"}, true,
         {"4110-000123|A HYPO / VENTE|-40,00", "44210000|DE DUPONT / VENTE|40,00"}},
        {"an amount in francs", "HYPO", {"152,45", "", "F1 000,00/VENTE"}, false,
         {"4110-000123|F-1 000,00/A HYPO / VENTE|-152,45", "44210000|F1 000,00/DE DUPONT / VENTE|152,45"}},
        {"a long object cut at 80", "HYPO", {"1", "", QString(90, u'O')}, false,
         {"4110-000123|A HYPO / " + QString(71, u'O') + "|-1,00", "44210000|DE DUPONT / " + QString(68, u'O') + "|1,00"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const kvb::LandRegistryTransfer transfer = ready(c.registryName);
        QStringList lines;
        for (const kvb::PostingLine& line : transfer.Lines(12, c.fields, c.debitCredit)) {
            lines += QStringList{line.colCpt, line.colLib, line.colMt}.join('|');
            EXPECT_EQ(line.colJl, "70");
            EXPECT_EQ(line.numJl, sales);
            EXPECT_EQ(line.noEcr, 12);
            EXPECT_EQ(line.colPiece, QString());
        }
        EXPECT_EQ(lines, c.lines);
    }
}

TEST_F(LandRegistryTransferTest, OkRefusesInTheDialogsOrder)
{
    kvb::LandRegistryTransfer transfer = ready();
    // Apart from the accepted case, a row breaks a single rule, so the index shows which field
    // gets the focus: 0 client, 1 account, 2 amount, 3 object. A typed zero counts as no amount,
    // and a blank as no object.
    const struct {
        const char* name;
        bool client, registry;
        kvb::LandRegistryTransferFields fields;
        bool debitCredit;
        int field;
        QString message;
    } cases[] = {
        {"client", false, true, {"5", "", "X"}, false, 0, "Veuillez indiquez le client !"},
        {"account", true, false, {"5", "", "X"}, false, 1, "Veuillez indiquez le numéro de compte !"},
        {"zero typed", true, true, {"0", "", "X"}, false, 2, "Veuillez compléter le montant de l'écriture !"},
        {"both columns empty", true, true, {"", "", "X"}, true, 2, "Veuillez compléter le montant de l'écriture !"},
        {"object", true, true, {"", "5", " "}, true, 3, "Veuillez compléter l'objet de l'écriture !"},
        {"accepted", true, true, {"", "5", "X"}, true, -1, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A num of 0 means that no account was chosen; the other details from ready() stay filled
        // in and must not count as a choice.
        transfer.client.num = c.client ? client : 0;
        transfer.registry.num = c.registry ? hypo : 0;
        const kvb::AutoEntryRefusal refusal = transfer.OkRefusal(c.fields, c.debitCredit);
        EXPECT_EQ(refusal.field, c.field);
        EXPECT_EQ(refusal.message, c.message);
    }
}

TEST_F(LandRegistryTransferTest, AccountsAreCheckedAgainBeforeWriting)
{
    kvb::LandRegistryTransfer transfer = ready();
    // The argument is the field index, 0 for the client and 1 for the registry. The transfer
    // object is not touched below, only the table CPT, so a refusal proves that the database was
    // read again.
    EXPECT_FALSE(transfer.AccountRecheck(0).refused());
    EXPECT_FALSE(transfer.AccountRecheck(1).refused());
    // The CDC account, an account become a collective one, then one removed meanwhile.
    db.Execute("UPDATE CPT SET NCPT='41430000' WHERE NUM=?", {hypo});
    EXPECT_EQ(transfer.AccountRecheck(1).message.left(40), "Ce compte ne doit pas ête mouvementé man");
    db.Execute("UPDATE CPT SET TYPE=1 WHERE NUM=?", {client});
    EXPECT_EQ(transfer.AccountRecheck(0).message, "Ce compte n'existe pas  ou ne doit plus être utilisé !");
    db.Execute("DELETE FROM CPT WHERE NUM=?", {client});
    EXPECT_EQ(transfer.AccountRecheck(0).field, 0);
}

TEST_F(LandRegistryTransferTest, DebitLimitAndDebtorWarning)
{
    const kvb::LandRegistryTransfer transfer = ready();
    EXPECT_EQ(transfer.DebtorWarning(300), QString());
    // The balance may fall to exactly zero: 300 - 300 passes, while 300 - 300.01 leaves the client
    // in debit.
    EXPECT_EQ(transfer.DebtorWarning(300.01), "Le client 4110-000123 DUPONT  devient débiteur !");
    EXPECT_EQ(transfer.DebitLimitRefusal(1000), QString()) << "profile 1 has no limit";
    kvb::CurrentUser().PROFIL = 5;
    kvb::CurrentUser().SEUILDEBIT = 100;
    const QString refusal =
        "Vos droits d'accès n'autorisent pas une saisie rendant un client débiteur de plus de 100,00 EUR !";
    // The limit itself is allowed: 300 - 400 leaves -100, equal to SEUILDEBIT, and one more cent
    // is refused.
    EXPECT_EQ(transfer.DebitLimitRefusal(400), QString());
    EXPECT_EQ(transfer.DebitLimitRefusal(400.01), refusal);
    // A negative amount credits the client and debits the registry account, whose balance starts
    // at 0, so -100 just reaches the limit and -100.01 passes it.
    EXPECT_EQ(transfer.DebitLimitRefusal(-100), QString());
    EXPECT_EQ(transfer.DebitLimitRefusal(-100.01), refusal);
}

} // namespace
