// The dormant client accounts of the deposit-account follow-up: the three-month limit, the pairing
// with the case's 4119 account and its exclusions, the stop on an ambiguous pairing, and the
// execution of the actions with their orders, fields and history rows.
#include "entry/deposit/followup/dormantclients.h"
#include "entry/deposit/followup/voreliday.h"
#include "tests/entry/deposit/depositfixture.h"

#include <gtest/gtest.h>

namespace {

// Accounting day 15/05/2026: an account is dormant when it has not moved since 15/02/2026.
class DormantClients : public kvbtest::DepositDbTest {
protected:
    // The base set-up creates the accounts that dormantFollowUpDay then dates and links by their
    // case, so the order matters. The deposit fixture gives the new deposit journal only an IBAN;
    // the four bank fields are completed here because the search stops with BankDetails when they
    // are not.
    void SetUp() override
    {
        kvbtest::DepositDbTest::SetUp();
        dormantFollowUpDay();
        db.Execute("UPDATE CPT SET BQ_CDBQ='40031', BQ_CDGUI='00001', BQ_CPT='00012345678', BQ_CLE='90' WHERE NUM=?", {newDo});
    }

    // The movement date goes into the SQL as a literal and must be written MM/DD/YYYY. A negative
    // credit gives the account a debit balance, and an empty aff leaves it without a case.
    qint32 dormant(const char* classe, const char* ncpt, const char* lib, const char* lastMovement, double credit = 100,
                   const char* aff = "")
    {
        const qint32 num = addAccount(QLatin1String(classe), QLatin1String(ncpt), QString::fromUtf8(lib));
        db.Execute(QStringLiteral("UPDATE CPT SET CREDIT=?, AFF=?, DERNMVT=#%1# WHERE NUM=?").arg(QLatin1String(lastMovement)),
                   {credit, QString::fromLatin1(aff), num});
        return num;
    }

    // Keeps the order of the search, so that the tests also check the sorting by title.
    static QStringList listed(const kvb::DormantSearch& search)
    {
        QStringList titles;
        for (const kvb::DormantClient& c : search.clients)
            titles << c.lib;
        return titles;
    }
};

TEST_F(DormantClients, ThreeMonthsInclusiveLimitAndCreditBalances)
{
    // The limit is 15/05/2026 less three months, 15/02/2026 included. LATE moved on the 16th and
    // is out, while DUPONT, moved on the 15th itself, is in. DEBITEUR is dropped for its debit
    // balance and CONSIGNE because a 4119 account is not a client's; GERANCE shows that class 4112
    // is searched too.
    dormant("4110", "000200", "LATE", "02/16/2026");
    dormant("4110", "000201", "ANCIEN", "01/10/2026");
    dormant("4110", "000202", "DEBITEUR", "01/10/2026", -50);
    dormant("4119", "000203", "CONSIGNE", "01/10/2026");
    dormant("4112", "000204", "GERANCE", "02/01/2026");
    const kvb::DormantSearch search = kvb::SearchDormantClients();
    EXPECT_EQ(search.outcome, kvb::DormantSearchOutcome::Listed);
    EXPECT_EQ(search.limit, QDate(2026, 2, 15));
    EXPECT_EQ(listed(search), (QStringList{"ANCIEN", "DUPONT", "GERANCE"}));
    // DUPONT comes second in title order, after ANCIEN.
    const kvb::DormantClient& dupont = search.clients.at(1);
    EXPECT_EQ(dupont.num4119, case4119);
    // The case and the code of the paired account are joined by a tab.
    EXPECT_EQ(dupont.caseText, "AFF-12\t4119-000777");
    EXPECT_DOUBLE_EQ(dupont.balance4119, 800);
    EXPECT_EQ(dupont.refClerc, "R1");
    EXPECT_EQ(search.clients.at(0).num4119, 0) << "no 4119 account of that title";
}

TEST_F(DormantClients, PairingAndExclusions)
{
    // A case sets the reference, the balance and the case of DUPONT's 4119 account. Not listed
    // means the client is withheld altogether; listed but not paired means he is shown with
    // num4119 at 0. An old reference withholds him while 800 is left on the account and no longer
    // does at 0.
    struct Case {
        const char* ref;
        double balance;
        const char* aff4119;
        bool listed;
        bool paired;
    };
    const Case cases[] = {
        {"F0000000000001", 800, "AFF-12", true, true},   // on the new deposit account
        {"A2000000000002", 800, "AFF-12", false, false}, // money still on the old one
        {"A2000000000002", 0, "AFF-12", true, true},
        {"", 800, "AFF-12", false, false},
        {"F0000000000001", 800, "AFF-99", true, false},  // another case
        {"F0000000000001", 800, "", true, false},        // the client has a case, the 4119 none
    };
    for (const Case& c : cases) {
        // All three columns are rewritten each time, so no case depends on the one before.
        db.Execute("UPDATE CPT SET JFC_PAYS=?, CREDIT=?, AFF=? WHERE NUM=?",
                   {QString::fromLatin1(c.ref), c.balance, QString::fromLatin1(c.aff4119), case4119});
        const kvb::DormantSearch search = kvb::SearchDormantClients();
        // An assertion, not an expectation, because first() below needs a list that is not empty.
        ASSERT_EQ(search.clients.size(), c.listed ? 1 : 0) << c.ref << " " << c.balance << " " << c.aff4119;
        if (c.listed)
            EXPECT_EQ(search.clients.first().num4119, c.paired ? case4119 : 0) << c.ref << " " << c.aff4119;
    }
}

TEST_F(DormantClients, ClientWithoutCasePairsWithA4119WithoutCase)
{
    // With only the client's case cleared, his 4119 account still carries AFF-12 and the two do
    // not match. They pair again once both are empty: an empty case equals only another empty one.
    db.Execute("UPDATE CPT SET AFF='' WHERE NUM=?", {client});
    EXPECT_EQ(kvb::SearchDormantClients().clients.first().num4119, 0);
    db.Execute("UPDATE CPT SET AFF='' WHERE NUM=?", {case4119});
    EXPECT_EQ(kvb::SearchDormantClients().clients.first().num4119, case4119);
}

TEST_F(DormantClients, WildcardsInATitleMatchThemselves)
{
    // This client has the same case as DUPONT's 4119 account, so the title alone keeps them apart.
    // Read as a pattern, "DU*" would match DUPONT and give this client his account.
    dormant("4110", "000300", "DU*", "01/10/2026", 100, "AFF-12");
    const kvb::DormantSearch search = kvb::SearchDormantClients();
    ASSERT_EQ(listed(search), (QStringList{"DU*", "DUPONT"}));
    EXPECT_EQ(search.clients.first().num4119, 0) << "\"*\" is no wildcard";
}

TEST_F(DormantClients, TitlesAndCasesCompareAsTheDatabaseDoes)
{
    // The accent and the letter case now differ from the 4119 account, which still reads DUPONT
    // and AFF-12. An exact comparison of characters would lose the pair.
    db.Execute("UPDATE CPT SET LIB='Dupônt', AFF='aff-12' WHERE NUM=?", {client});
    EXPECT_EQ(kvb::SearchDormantClients().clients.first().num4119, case4119);
}

TEST_F(DormantClients, SeveralOpen4119OfTheCaseStopTheSearch)
{
    // The twin has the same title and, after the update, the same case, so nothing can choose
    // between the two accounts and the search gives up with a message naming the client.
    const qint32 twin = addAccount("4119", "000778", "DUPONT");
    db.Execute("UPDATE CPT SET AFF='AFF-12' WHERE NUM=?", {twin});
    const kvb::DormantSearch search = kvb::SearchDormantClients();
    EXPECT_EQ(search.outcome, kvb::DormantSearchOutcome::Ambiguous);
    EXPECT_TRUE(search.message.startsWith("Le compte 4110-000123 DUPONT est associé à plusieurs comptes 4119 avec la même affaire !\n"))
        << search.message.toStdString();
    db.Execute("UPDATE CPT SET CLOSAISIE=1 WHERE NUM=?", {twin});
    EXPECT_EQ(kvb::SearchDormantClients().outcome, kvb::DormantSearchOutcome::Listed) << "a 4119 closed to entry is not paired";
}

TEST_F(DormantClients, AnAmbiguousCaseDuringTheCompulsoryRunBlocksEntriesUntilTheNextSearch)
{
    const qint32 twin = addAccount("4119", "000778", "DUPONT");
    db.Execute("UPDATE CPT SET AFF='AFF-12' WHERE NUM=?", {twin});
    // Only the effect on the entry block matters here, so the result is dropped.
    kvb::SearchDormantClients();
    EXPECT_FALSE(kvb::VoreliEntryBlock()) << "opened by hand: nothing blocked";

    // The same ambiguity blocks entries once the run is compulsory.
    kvb::SetVoreliMandatory(true);
    kvb::SearchDormantClients();
    EXPECT_TRUE(kvb::VoreliEntryBlock());

    db.Execute("UPDATE CPT SET CLOSAISIE=1 WHERE NUM=?", {twin});
    EXPECT_EQ(kvb::SearchDormantClients().outcome, kvb::DormantSearchOutcome::Listed);
    EXPECT_FALSE(kvb::VoreliEntryBlock()) << "the next search lifts the block";
    // The compulsory state is switched off by hand so that it does not reach the tests that
    // follow.
    kvb::SetVoreliMandatory(false);
}

TEST_F(DormantClients, NotUsedOutsideEdiOffices)
{
    kvb::WritePref(kvb::Pref::AbonneCdcnetEdi, QStringLiteral("0"));
    EXPECT_EQ(kvb::SearchDormantClients().outcome, kvb::DormantSearchOutcome::NotUsed);
    // The subscription is put back first, so that the second refusal can only come from the postal
    // code.
    kvb::WritePref(kvb::Pref::AbonneCdcnetEdi, QStringLiteral("1"));
    kvb::WritePref(kvb::Pref::CodePostal, QStringLiteral("98000"));
    EXPECT_EQ(kvb::SearchDormantClients().outcome, kvb::DormantSearchOutcome::NotUsed);
}

TEST_F(DormantClients, IncompleteBankDetailsOfTheNewDepositJournal)
{
    db.Execute("UPDATE CPT SET BQ_CLE='' WHERE NUM=?", {newDo});
    const kvb::DormantSearch search = kvb::SearchDormantClients();
    EXPECT_EQ(search.outcome, kvb::DormantSearchOutcome::BankDetails);
    EXPECT_EQ(search.message, "Le RIB/IBAN du journal 14 n'est pas valide !");
}

TEST_F(DormantClients, NoDormantAccountEndsTheRunOfTheDay)
{
    // The literal is the 1st of May 2026, after the limit, so the only candidate is no longer
    // dormant. The search itself then clears the pending mark that the fixture had set to "1".
    db.Execute("UPDATE CPT SET DERNMVT=#05/01/2026# WHERE NUM=?", {client});
    EXPECT_TRUE(kvb::SearchDormantClients().clients.isEmpty());
    EXPECT_EQ(kvb::ReadPref(kvb::Pref::TraitementComptesAConsignerEnCours), "");
}

TEST_F(DormantClients, ActionsCountedAndConfirmed)
{
    const qint32 noCase = dormant("4110", "000201", "ANCIEN", "01/10/2026");
    const qint32 managed = dormant("4112", "000204", "GERANCE", "02/01/2026", 100, "AFF-3");
    // Each entry holds the action, the date, the reason and the account. The counts are per
    // action, so DUPONT may appear several times. The last entry, a postponement to 01/06/2026
    // without a reason, is the incomplete one.
    const kvb::DormantActionCounts counts = kvb::CountDormantActions(
        {{1, "", "", client}, {1, "", "", noCase}, {1, "", "", managed}, {2, "", "", client}, {3, "", "X", client}, {0, "01/06/2026", "", client}});
    EXPECT_EQ(counts.transfer, 3);
    EXPECT_EQ(counts.nextDay, 1);
    EXPECT_EQ(counts.later, 1);
    EXPECT_EQ(counts.incomplete, 1);
    // Only the 4112 account counts as management, and it is also one of the three transfers.
    EXPECT_EQ(counts.management, 1);
    // The incomplete action is counted but does not appear in the confirmation text.
    EXPECT_EQ(kvb::DormantConfirmation(counts),
              "Exécuter ces actions : \n\n- transférer au DO ce jour : 3 client(s), dont 1 COMPTE(S) DE GERANCE.\n"
              "- reporter à demain : 1 client(s)\n- reporter à plus tard : 1 client(s)\n\nVeuillez confirmer svp.");
}

TEST_F(DormantClients, ExecutedActionsWriteOrdersFieldsAndHistory)
{
    const qint32 later = dormant("4110", "000201", "ANCIEN", "01/10/2026");
    const kvb::DormantSearch search = kvb::SearchDormantClients();
    // The actions are matched to the clients of the search just made, which carry the paired 4119
    // account and the totals. DUPONT is transferred and ANCIEN postponed, to compare what each
    // leaves behind.
    kvb::ExecuteDormantActions(search.clients, {{1, "", "DORMANT", client}, {3, "30/06/2026", "ATTENTE ACTE", later}});
    EXPECT_EQ(text("SELECT COUNT(*) FROM VIREMENTS WHERE NUM4119=?", {case4119}), "1");
    EXPECT_EQ(text("SELECT CONSI_ACTION FROM CPT WHERE NUM=?", {client}), "1");
    // For a transfer the reason is written on the 4119 account; for a postponement it stays on the
    // client's own account, as checked below.
    EXPECT_EQ(text("SELECT MOTIF4119 FROM CPT WHERE NUM=?", {case4119}), "DORMANT");
    EXPECT_EQ(text("SELECT CONSI_ACTION FROM CPT WHERE NUM=?", {later}), "3");
    EXPECT_EQ(text("SELECT CONSIREPORT_MOTIF FROM CPT WHERE NUM=?", {later}), "ATTENTE ACTE");
    EXPECT_EQ(text("SELECT ACTION FROM VORELIHISTO WHERE NUMCPT=?", {client}), "1");
    // A transfer's history row refers to the entry that was posted for it, so the number cannot be
    // 0.
    EXPECT_NE(text("SELECT ACTION_NOECR FROM VORELIHISTO WHERE NUMCPT=?", {client}), "0");
    EXPECT_EQ(text("SELECT CREDIT FROM VORELIHISTO WHERE NUMCPT=?", {client}), "1500") << "the totals before the transfer";
    EXPECT_EQ(text("SELECT ACTION_MOTIF FROM VORELIHISTO WHERE NUMCPT=?", {later}), "ATTENTE ACTE");
    EXPECT_FALSE(text("SELECT ACTION_DATE FROM VORELIHISTO WHERE NUMCPT=?", {later}).isEmpty());
    // Executing the actions ends the run of the day, and the accounting day is noted in the
    // preference read next.
    EXPECT_EQ(kvb::ReadPref(kvb::Pref::TraitementComptesAConsignerEnCours), "");
    EXPECT_EQ(kvb::ReadPref(static_cast<kvb::Pref>(363)), "15/05/2026");
}

TEST_F(DormantClients, OldDepositCaseReplacedByANewAccountAtTheTransfer)
{
    // The reference is an old one and the balance is nil, so the search still pairs the account;
    // it is replaced only when the transfer is executed.
    db.Execute("UPDATE CPT SET JFC_PAYS='10000000000001', CREDIT=0 WHERE NUM=?", {case4119});
    const kvb::DormantSearch search = kvb::SearchDormantClients();
    ASSERT_EQ(search.clients.first().num4119, case4119);
    kvb::ExecuteDormantActions(search.clients, {{1, "", "", client}});
    // The old account is closed to entry, a second 4119 account of the same title is opened, and
    // the transfer order must point to the new one.
    EXPECT_EQ(text("SELECT CLOSAISIE FROM CPT WHERE NUM=?", {case4119}), "1");
    EXPECT_EQ(text("SELECT COUNT(*) FROM CPT WHERE CLASSE='4119' AND LIB='DUPONT'"), "2");
    EXPECT_EQ(text("SELECT COUNT(*) FROM VIREMENTS WHERE NUM4119<>?", {case4119}), "1");
}

} // namespace
