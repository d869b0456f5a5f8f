/*
 * Checks the rules that decide whether an account may be debited by a transfer request. A helper
 * fills a context with the request's name, amount, office and journal list and passes it to
 * CheckDebitedAccount, whose outcome carries the account kept (0 when refused), a message, a
 * separate debtor warning, and the journal to use. Preferences and the current user's rights are
 * shared state that the tests set before the call, as they do with account balances and types in
 * the database.
 */
#include "transfers/requests/debitedaccountcheck.h"

#include "tests/transfers/requests/requestsfixture.h"

namespace {

using kvb::Pref;

class DebitedAccountCheckTest : public kvbtest::TransferRequestTest {
protected:
    void SetUp() override
    {
        TransferRequestTest::SetUp();
        // These two accounts have no client number, unlike the client from the base fixture: one
        // is for salaries, the other an ordinary third-party account.
        salaries = addAccount("", "42100000", "PERSONNEL REMUNERATIONS");
        pending = addAccount("", "46700000", "AUTRES DEBITEURS");
        // A balance of 500 lets the tests choose whether an amount leaves the client in credit or
        // makes it a debtor.
        db.Execute("UPDATE CPT SET CREDIT=500 WHERE NUM=?", {client});
    }

    kvb::DebitedAccountOutcome check(qint32 num, double amount, const QString& name = QStringLiteral("ACTE_1_DDV.XML"),
                                     const QString& office = QString())
    {
        kvb::DebitedAccountContext context;
        context.requestName = name;
        context.amount = amount;
        context.landOffice = office;
        // Taken from the member at the time of the call, so a test replaces the list before
        // calling check.
        context.journalItems = journals;
        // The first journal is selected at the start, so an outcome of 1 means the check itself
        // moved to the second.
        context.selectedJournal = 0;
        context.journalCode1 = QStringLiteral("14");
        return kvb::CheckDebitedAccount(context, num);
    }

    // The two account numbers start with different roots, 513 and 542, so a pair can forbid one
    // journal and leave the other open.
    QStringList journals{QStringLiteral("51310000 - CDC LIBRE"), QStringLiteral("54200000 - CDC OFFICE")};
    qint32 salaries = 0, pending = 0;
};

TEST_F(DebitedAccountCheckTest, AbsenceOfTheAccountantLimitsRequestsToRequisitionsWithinTheCeiling)
{
    const QString refused = QStringLiteral("En l'absence du comptable les demandes de virements sont limitées aux "
                                           "'Réquisitions' ne dépassant pas 1 500,00 EUR !");
    // Until the preference is set there is no restriction, and even 1600 passes.
    EXPECT_TRUE(kvb::AccountantAbsenceRefusal("TELEACTES_REQUI_1_DDV.XML", 1600).isEmpty()) << "257 not set";
    kvb::WritePref(Pref::EdiAutoriserValidationSimplifiee, QStringLiteral("1"));
    // This preference holds the ceiling, shown in the message as 1 500,00. The ceiling itself is
    // allowed, as the case at exactly 1500 shows.
    kvb::WritePref(static_cast<Pref>(258), QStringLiteral("1500"));
    const struct {
        const char* name;
        double amount;
        bool allowed;
    } cases[] = {
        {"TELEACTES_REQUI_1_DDV.XML", 1200, true},
        {"TELEACTES_REQUI_1_DDV.XML", 1500, true},
        {"TELEACTES_REQUI_1_DDV.XML", 1600, false},
        {"TELEACTES_PUB_1_DDV.XML", 100, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(kvb::AccountantAbsenceRefusal(c.name, c.amount), c.allowed ? QString() : refused) << c.name << c.amount;
}

TEST_F(DebitedAccountCheckTest, KindsOfAccountForSalaryAndLandRegistryRequests)
{
    const QString incompatible = QStringLiteral("Incompatibilité de compte !");
    // A salary request accepts the 421 account and refuses a client. With office 7504P01 the
    // ordinary account is refused and the client accepted, while the unknown code 9999X99 does not
    // turn the request into a land registry one.
    const struct {
        const char* name;
        const char* office;
        qint32 num;
        bool kept;
    } cases[] = {
        {"SALAIRES_1_DDV.XML", "", salaries, true},
        {"SALAIRES_1_DDV.XML", "", client, false},
        {"ACTE_1_DDV.XML", "7504P01", pending, false},
        {"ACTE_1_DDV.XML", "7504P01", client, true},
        {"ACTE_1_DDV.XML", "9999X99", pending, true},
    };
    for (const auto& c : cases) {
        const kvb::DebitedAccountOutcome outcome = check(c.num, 100, c.name, c.office);
        // A refusal is expressed as account 0, so callers can tell it from an accepted account
        // without reading the message.
        EXPECT_EQ(outcome.num, c.kept ? c.num : 0) << c.name << " " << c.office;
        EXPECT_EQ(outcome.message, c.kept ? QString() : incompatible) << c.name << " " << c.office;
    }
    const kvb::DebitedAccountOutcome clientOutcome = check(client, 100);
    EXPECT_FALSE(clientOutcome.journalListEnabled) << "a client account pays from the first journal only";
    EXPECT_EQ(clientOutcome.selectedJournal, 0);
    EXPECT_EQ(check(0, 100).num, 0);
}

TEST_F(DebitedAccountCheckTest, OnlyOrdinaryAccountsBesidesClientsAndSalaries)
{
    // The same account is accepted by other tests with its initial type; changing the type is
    // enough to have it refused.
    db.Execute("UPDATE CPT SET TYPE=1 WHERE NUM=?", {pending});
    const kvb::DebitedAccountOutcome refused = check(pending, 10);
    EXPECT_EQ(refused.num, 0);
    EXPECT_EQ(refused.message, QStringLiteral("Incompatibilité de compte !"));
    EXPECT_TRUE(refused.journalListEnabled);
}

TEST_F(DebitedAccountCheckTest, PairsOfParameter42WithTheirExceptions)
{
    // A pair forbids two roots together, in either order, and # introduces an exception: 512 is
    // barred but 5121 is allowed. With the exception, the message gives the journal's whole
    // number. The leading slash in the last case shifts the grouping to an empty root with 512 and
    // 4110 with an empty root, so nothing is forbidden.
    const struct {
        const char* pairs;
        const char* journal;
        const char* message;
    } cases[] = {
        {"4110/512#5121", "51200000 - CDC", "Incompatibilité entre les comptes de racine 4110 et les comptes de racine 51200000 !"},
        {"4110/512#5121", "51210000 - CDC", ""},
        {"512/4110", "51200000 - CDC", "Incompatibilité entre les comptes de racine 512 et les comptes de racine 4110 !"},
        {"/512/4110/", "51200000 - CDC", ""},
    };
    for (const auto& c : cases) {
        kvb::WritePref(Pref::IncompatibiliteSaisie, QString::fromLatin1(c.pairs));
        journals = {QString::fromLatin1(c.journal)};
        const kvb::DebitedAccountOutcome outcome = check(client, 10);
        EXPECT_EQ(outcome.message, QString::fromUtf8(c.message)) << c.pairs << " " << c.journal;
        EXPECT_EQ(outcome.num, *c.message ? 0 : client) << c.pairs;
    }
}

TEST_F(DebitedAccountCheckTest, TheOtherJournalIsTriedWhenTheListIsOpen)
{
    // The 467 account may not go with journal 51310000, so the check moves on to 54200000, which
    // no pair forbids.
    kvb::WritePref(Pref::IncompatibiliteSaisie, QStringLiteral("467/513"));
    const kvb::DebitedAccountOutcome outcome = check(pending, 10);
    EXPECT_EQ(outcome.num, pending);
    EXPECT_EQ(outcome.selectedJournal, 1) << "the office journal instead of the CDC one";
    // Two pairs in a row now bar both journals. The message names 542, the root of the last
    // journal tried.
    kvb::WritePref(Pref::IncompatibiliteSaisie, QStringLiteral("467/513/467/542"));
    const kvb::DebitedAccountOutcome both = check(pending, 10);
    EXPECT_EQ(both.num, 0);
    EXPECT_EQ(both.message, QStringLiteral("Incompatibilité entre les comptes de racine 467 et les comptes de racine 542 !"));
}

TEST_F(DebitedAccountCheckTest, DebitThresholdOfACollaboratorAndDebtorWarning)
{
    kvb::CurrentUser().SEUILDEBIT = 1000;
    // The resulting balance is the credit less the amount. For profile 5, 500 - 2000 is 1500
    // overdrawn, above the threshold of 1000, while 500 - 1200 is 700 and passes. For profile 1,
    // 500 - 800 gives a warning; starting at -100 gives none because the client was already a
    // debtor, and 500 - 400 stays in credit.
    const struct {
        int profile;
        double credit;
        double amount;
        bool kept;
        const char* warning;
    } cases[] = {
        {5, 500, 2000, false, ""},
        {5, 500, 1200, true, ""},
        {1, 500, 800, true, "Le compte client devient débiteur !"},
        {1, -100, 800, true, ""},
        {1, 500, 400, true, ""},
    };
    for (const auto& c : cases) {
        kvb::CurrentUser().PROFIL = c.profile;
        db.Execute("UPDATE CPT SET CREDIT=? WHERE NUM=?", {c.credit, client});
        const kvb::DebitedAccountOutcome outcome = check(client, c.amount);
        EXPECT_EQ(outcome.num, c.kept ? client : 0) << c.profile << " " << c.amount;
        EXPECT_EQ(outcome.debtorWarning, QString::fromUtf8(c.warning)) << c.profile << " " << c.amount;
        EXPECT_EQ(outcome.message,
                  c.kept ? QString()
                         : QStringLiteral("Vos droits d'accès n'autorisent pas une saisie rendant un client débiteur de plus de "
                                          "1 000,00 EUR !"));
    }
}

TEST_F(DebitedAccountCheckTest, AClientWarnedAboutBecomingADebtorStillMeetsTheIncompatibleRoots)
{
    kvb::CurrentUser().PROFIL = 1;
    kvb::WritePref(Pref::IncompatibiliteSaisie, QStringLiteral("4110/513"));
    journals = {QStringLiteral("51310000 - CDC LIBRE")};
    // The amount takes the balance from 500 to -300, which gives the warning, yet the root check
    // still runs and refuses the account. Both results are reported together.
    const kvb::DebitedAccountOutcome outcome = check(client, 800);
    EXPECT_EQ(outcome.debtorWarning, QStringLiteral("Le compte client devient débiteur !"));
    EXPECT_EQ(outcome.num, 0);
    EXPECT_EQ(outcome.message, QStringLiteral("Incompatibilité entre les comptes de racine 4110 et les comptes de racine 513 !"));
}

TEST_F(DebitedAccountCheckTest, TheMatterLinkedToAnAuxiliaryAccountOnly)
{
    // Both accounts receive the matter, so the empty answer for the general account comes from its
    // kind and not from missing data.
    db.Execute("UPDATE CPT SET AFF='VENTE DUPONT' WHERE NUM=? OR NUM=?", {client, fees});
    EXPECT_EQ(kvb::AuxiliaryAccountMatter(client), QStringLiteral("VENTE DUPONT"));
    EXPECT_EQ(kvb::AuxiliaryAccountMatter(fees), QString()) << "a general account";
    EXPECT_EQ(kvb::AuxiliaryAccountMatter(0), QString());
}

} // namespace

