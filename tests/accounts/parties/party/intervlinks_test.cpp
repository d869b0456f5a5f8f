/*
 * Checks how parties are linked to an account, listed, removed and matched to a twin account. Rows
 * in CPTINTERV tie a party in INTERV to an account, and LoadIntervRows turns them into the rows
 * that the removal functions and the shares warning work on. A removal takes several calls: first
 * the refusal, then the verb, then the question, and last RemoveInterv, which is given the same
 * verb. The tests keep to this order and then count the rows left in the tables.
 */
#include "accounts/parties/levies/ifubeneficiaries.h"
#include "accounts/parties/party/intervlinks.h"
#include "accounts/parties/party/intervlist.h"
#include "tests/accounts/accountsdbfixture.h"

#include <gtest/gtest.h>

namespace {

// Small helpers that write parties and links straight into the tables, so a test can set up states
// without going through LinkIntervCpt.
class PartiesOfAnAccount : public kvbtest::AccountsDbTest {
protected:
    // Highest number in the table, which is that of the row just inserted. The table name is
    // joined into the SQL, so only fixed names may be passed.
    qint32 last(const char* table)
    {
        platform::db::Recordset rs = db.OpenRecordset(QStringLiteral("SELECT MAX(NUM) AS LAST FROM ") + table);
        const qint32 num = qint32(rs.Value("LAST").number());
        rs.Close();
        return num;
    }
    // Adds a party that is not marked deleted. The error text is a Variant, so that leaving it out
    // passes an empty Variant and not an empty text.
    qint32 party(const QString& name, int benef = 0, const QString& typeIban = {}, const platform::Variant& error = {})
    {
        db.Execute("INSERT INTO INTERV (ADR1, LOC, IFU_BENEF, BQ_TYPEIBAN, IFU_ERRTXT, DELETED) VALUES (?, 'PARIS', ?, ?, ?, 0)",
                   {name, benef, typeIban, error});
        return last("INTERV");
    }
    qint32 link(qint32 account, qint32 interv, const QString& part = {})
    {
        db.Execute("INSERT INTO CPTINTERV (NUMCPT, NUMINTERV, IFU_PART) VALUES (?, ?, ?)", {account, interv, part});
        return last("CPTINTERV");
    }
    // Shows each row as name, type and share cells joined by '|', so that order and content are
    // compared in one go.
    QStringList names(qint32 account, bool chrono)
    {
        QStringList shown;
        for (const kvb::IntervRow& row : kvb::LoadIntervRows(account, chrono))
            shown.append(row.NameCell() + '|' + row.TypeCell() + '|' + row.PartCell());
        return shown;
    }
};

TEST_F(PartiesOfAnAccount, PartiesFirstThenBeneficiariesInEitherOrder)
{
    const qint32 client = addAccount("4110", "1", "MARTIN");
    // ZED is linked before ALPHA, so the order of linking and the order by name give different
    // lists.
    link(client, party("ZED", 0, "CAV"));
    link(client, party("ALPHA"));
    // BOB has an error text, which puts "!!! " before the name in the list.
    link(client, party("BOB", 1, {}, QString("date de naissance")), "50");
    const qint32 gone = party("EFFACE");
    // The link of a party marked deleted is still written, yet the party must be missing from both
    // lists.
    db.Execute("UPDATE INTERV SET DELETED=1 WHERE NUM=?", {gone});
    link(client, gone);

    // The flag changes the order among the parties only; the beneficiary stays last either way. A
    // row without a share shows "- - -".
    EXPECT_EQ(names(client, false), QStringList({"ALPHA|Interv.|- - -", "ZED - CAV|Interv.|- - -", "!!! BOB|Bénéf.|50"}));
    EXPECT_EQ(names(client, true), QStringList({"ZED - CAV|Interv.|- - -", "ALPHA|Interv.|- - -", "!!! BOB|Bénéf.|50"}));
}

TEST_F(PartiesOfAnAccount, LinkedOnceRemovedWhenNothingElseHoldsIt)
{
    const qint32 one = addAccount("4110", "1", "UN");
    const qint32 two = addAccount("4110", "2", "DEUX");
    const qint32 shared = party("PARTAGE");
    EXPECT_TRUE(kvb::LinkIntervCpt(one, shared));
    EXPECT_FALSE(kvb::LinkIntervCpt(one, shared)) << "a party is not linked twice";
    EXPECT_TRUE(kvb::LinkIntervCpt(two, shared));
    EXPECT_EQ(count("SELECT * FROM CPTINTERV WHERE NUMINTERV=?", {shared}), 2);

    // PARTAGE is the only party on this account, so front() is sure to be it.
    const kvb::IntervRow first = kvb::LoadIntervRows(one, false).front();
    EXPECT_EQ(kvb::IntervRemovalRefusal(first, one, false), "");
    EXPECT_EQ(kvb::IntervRemovalVerb(shared, false), "supprimer ");
    EXPECT_EQ(kvb::IntervRemovalQuestion("supprimer ", "PARTAGE"), "Voulez-vous vraiment supprimer l'intervenant 'PARTAGE' ?");
    // Takes away the link to the first account. The record stays, because the second account still
    // holds it.
    kvb::RemoveInterv(first, one, "supprimer ");
    EXPECT_EQ(count("SELECT * FROM INTERV WHERE NUM=?", {shared}), 1) << "still linked to the other account";

    const qint32 levied = party("PRELEVE");
    link(one, levied);
    // One levy row is enough to hold the record, even though the party's only account link is
    // removed next.
    db.Execute("INSERT INTO IFU_IMPOT (NUMINTERV) VALUES (?)", {levied});
    kvb::RemoveInterv(kvb::LoadIntervRows(one, false).front(), one, "supprimer ");
    EXPECT_EQ(count("SELECT * FROM INTERV WHERE NUM=?", {levied}), 1) << "a party with levies keeps its record";

    // This is the last link and there are no levies, so the record goes together with it.
    kvb::RemoveInterv(kvb::LoadIntervRows(two, false).front(), two, "supprimer ");
    EXPECT_EQ(count("SELECT * FROM INTERV WHERE NUM=?", {shared}), 0);
    EXPECT_EQ(count("SELECT * FROM CPTINTERV WHERE NUMINTERV=?", {shared}), 0);
}

// The boolean at the end of the refusal and verb calls stands for the FCptG screen. With the same
// data, FCpt offers to dissociate where FCptG refuses.
TEST_F(PartiesOfAnAccount, APartyWithBeneficiariesIsDissociatedOrRefused)
{
    const qint32 client = addAccount("4110", "1", "MARTIN");
    const qint32 other = addAccount("4110", "2", "DURAND");
    const qint32 holder = party("TITULAIRE");
    const qint32 heir = party("HERITIER", 1);
    link(client, holder);
    link(other, heir, "100");
    db.Execute("INSERT INTO INTERVBENEF (NUMINTERV, NUMBENEF) VALUES (?, ?)", {holder, heir});
    const kvb::IntervRow row = kvb::LoadIntervRows(client, false).front();

    // The beneficiary is on another account only: FCpt dissociates, FCptG refuses.
    EXPECT_EQ(kvb::IntervRemovalRefusal(row, client, false), "");
    EXPECT_EQ(kvb::IntervRemovalVerb(holder, false), "dissocier ");
    EXPECT_TRUE(kvb::IntervRemovalRefusal(row, client, true).startsWith("Cet intervenant ne peut pas être supprimé"));
    EXPECT_EQ(kvb::IntervRemovalVerb(holder, true), "supprimer ");

    // With the heir on the same account as its holder, dissociating is no longer allowed either.
    // The row read earlier is passed again, and the answer changes with the tables.
    link(client, heir, "100");
    EXPECT_FALSE(kvb::IntervRemovalRefusal(row, client, false).isEmpty()) << "its beneficiary is on this account too";
    // Beneficiaries come after the other parties, so back() is the heir.
    const kvb::IntervRow benef = kvb::LoadIntervRows(client, false).back();
    EXPECT_TRUE(kvb::IntervRemovalRefusal(benef, client, false).startsWith("La suppression d'un bénéficiaire"));

    // Takes the heir off this account again, which restores the state where dissociating is
    // allowed.
    db.Execute("DELETE FROM CPTINTERV WHERE NUMCPT=? AND NUMINTERV=?", {client, heir});
    // The verb decides what is removed: "dissocier " drops the link to the account and leaves both
    // records.
    kvb::RemoveInterv(row, client, "dissocier ");
    EXPECT_EQ(count("SELECT * FROM CPTINTERV WHERE NUMCPT=?", {client}), 0);
    EXPECT_EQ(count("SELECT * FROM INTERV WHERE NUM IN (?, ?)", {holder, heir}), 2) << "the party and its beneficiary stay";
}

// numCpt gives the result of the search: an account number, 0 when there is no 4110 account with
// the same title, and -2 when there are several. The last argument switches the search on; without
// it the account is its own target.
TEST_F(PartiesOfAnAccount, AConsignmentAccountShowsItsTwinClientAccount)
{
    const qint32 consignment = addAccount("4119", "1", "MARTIN");
    EXPECT_EQ(kvb::IntervTargetOf(consignment, "4119", false).caption, "Intervenants");
    EXPECT_EQ(kvb::IntervTargetOf(consignment, "4119", false).numCpt, consignment);

    kvb::IntervTarget target = kvb::IntervTargetOf(consignment, "4119", true);
    EXPECT_EQ(target.numCpt, 0);
    EXPECT_EQ(target.caption, "Intervenants & bénéficiaires : association impossible (aucun 4110)");

    const qint32 twin = addAccount("4110", "7", "MARTIN");
    target = kvb::IntervTargetOf(consignment, "4119", true);
    EXPECT_EQ(target.numCpt, twin);
    EXPECT_EQ(target.caption, "Intervenants & bénéficiaires de 4110-7 MARTIN");

    addAccount("4110", "8", "MARTIN");
    target = kvb::IntervTargetOf(consignment, "4119", true);
    EXPECT_EQ(target.numCpt, -2);
    EXPECT_EQ(target.caption, "Intervenants & bénéficiaires : association impossible (plusieurs 4110)");

    // Without a case reference of its own, the consignment account cannot tell them apart, even when one of
    // them has a reference and the other none.
    db.Execute("UPDATE CPT SET AFF='VENTE' WHERE NUM<>? AND NUM<>?", {consignment, twin});
    EXPECT_EQ(kvb::FindTwinClientCpt(consignment), -2);

    // The file reference picks one of them.
    db.Execute("UPDATE CPT SET AFF=NULL", {});
    // Now the consignment account shares VENTE with exactly one 4110 account, and that one is
    // chosen.
    db.Execute("UPDATE CPT SET AFF='VENTE' WHERE NUM IN (?, ?)", {consignment, twin});
    EXPECT_EQ(kvb::FindTwinClientCpt(consignment), twin);
    // The case of the reference does not count: 'vente' matches 'VENTE', so there are two
    // candidates again.
    db.Execute("UPDATE CPT SET AFF='vente' WHERE NUM<>? AND NUM<>?", {consignment, twin});
    EXPECT_EQ(kvb::FindTwinClientCpt(consignment), -2) << "two of the same reference";
    EXPECT_EQ(kvb::BenefWithoutTwinMessage("MARTIN", "VENTE"),
              "La saisie de bénéficiaire(s) n'est pas possible tant qu'UN et UN SEUL compte 4110 portant l'intitulé "
              "\"MARTIN\" et l'affaire \"VENTE\" n'existe pas !");
}

TEST_F(PartiesOfAnAccount, TheSharesWarning)
{
    const qint32 client = addAccount("4110", "1", "MARTIN");
    // Reads the rows anew at each call, so links added in between are included.
    const auto rows = [client] { return kvb::LoadIntervRows(client, false); };
    kvb::IfuSharesWarning warning = kvb::IfuSharesWarningOf(rows(), "4110", true);
    EXPECT_FALSE(warning.any);
    link(client, party("A", 1), "50%");
    link(client, party("B", 1), "30%");
    warning = kvb::IfuSharesWarningOf(rows(), "4110", true);
    EXPECT_TRUE(warning.shown);
    // The shares are texts such as "50%" and are added as numbers: 50 + 30 = 80, printed with two
    // decimals and a comma.
    EXPECT_EQ(warning.text, "L'addition des parts ne représente pas 100 %, mais 80,00% !!!");
    EXPECT_FALSE(kvb::IfuSharesWarningOf(rows(), "4110", false).shown) << "only in the levy mode";
    link(client, party("C", 1), "20%");
    // The three beneficiaries make 50 + 30 + 20 = 100. Counting the 10% of TIERS would give 110
    // and bring the warning back.
    link(client, party("TIERS", 0), "10%");
    EXPECT_FALSE(kvb::IfuSharesWarningOf(rows(), "4110", true).shown) << "a party that is no beneficiary has no share";
}

} // namespace
