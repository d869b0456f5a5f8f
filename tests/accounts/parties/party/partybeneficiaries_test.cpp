/*
 * Checks how a beneficiary is tied to a party, shown in that party's grid, removed, and prefilled
 * from the party's form. LinkBeneficiary writes two ties: one to the party in INTERVBENEF and one
 * to the account in CPTINTERV. ReadBeneficiaries lists the rows for one party and one account,
 * BeneficiaryRemovalOf judges such a row, and RemoveBeneficiary carries out the decision. The
 * tests follow that path and then count what is left in the tables.
 */
#include "accounts/parties/party/partybeneficiaries.h"
#include "tests/accounts/accountsdbfixture.h"

#include <gtest/gtest.h>

namespace {

class Beneficiaries : public kvbtest::AccountsDbTest {
protected:
    // Two accounts and two parties are enough to tell a tie to another account from a tie to
    // another party.
    void SetUp() override
    {
        AccountsDbTest::SetUp();
        account = addAccount("4110", "1001", "ALPHA");
        other = addAccount("4110", "1002", "BETA");
        party = addParty("DUPONT", 0);
        secondParty = addParty("DURAND", 0);
    }
    // Adds a party, or a beneficiary when benef is 1, and returns its number. An error text marks
    // the row as faulty in the grid.
    qint32 addParty(const QString& name, int benef, const QString& errors = {})
    {
        db.Execute("INSERT INTO INTERV (ADR1, LOC, IFU_BENEF, IFU_ERRTXT, DELETED) VALUES (?, 'NANTES', ?, ?, 0)",
                   {name, benef, errors});
        return last("INTERV");
    }
    qint32 last(const char* table)
    {
        platform::db::Recordset rs = db.OpenRecordset(QStringLiteral("SELECT MAX(NUM) AS LAST FROM ") + table);
        const qint32 num = qint32(rs.Value("LAST").number());
        rs.Close();
        return num;
    }
    // Returns the number in the first column, so the query must itself be a SELECT COUNT(*). A
    // plain SELECT * would give a field and not the number of rows.
    int count(const QString& sql, const QList<platform::Variant>& parameters = {})
    {
        platform::db::Recordset rs = db.OpenRecordset(sql, 0, parameters);
        const int n = int(rs.Value(0).number());
        rs.Close();
        return n;
    }
    // Reads the grid again at each call, so the row matches the present links. When the
    // beneficiary is not there, the test is marked as failed but goes on with an empty row.
    kvb::BeneficiaryRow rowOf(qint32 beneficiary, qint32 ofParty)
    {
        for (const kvb::BeneficiaryRow& row : kvb::ReadBeneficiaries(ofParty, account, 0)) {
            if (row.numInterv == beneficiary)
                return row;
        }
        ADD_FAILURE() << "no row";
        return {};
    }
    qint32 account = 0, other = 0, party = 0, secondParty = 0;
};

TEST_F(Beneficiaries, TheGridShowsAnomaliesSharesAndIgnoresOtherAccounts)
{
    const qint32 anne = addParty("ANNE", 1, "- Le nom est obligatoire.");
    const qint32 paul = addParty("PAUL", 1);
    kvb::LinkBeneficiary(anne, party, account);
    // PAUL belongs to the same party, but through the other account, so the grid of this account
    // must leave him out.
    kvb::LinkBeneficiary(paul, party, other);
    // The same link a second time, which must not add a row to INTERVBENEF.
    kvb::LinkBeneficiary(anne, party, account);
    db.Execute("UPDATE CPTINTERV SET IFU_PART='50%' WHERE NUMINTERV=?", {anne});
    EXPECT_EQ(count("SELECT COUNT(*) FROM INTERVBENEF WHERE NUMBENEF=?", {anne}), 1) << "linked once";
    // PAUL's absence is seen in the size. The check is fatal because rows[0] is read next.
    const std::vector<kvb::BeneficiaryRow> rows = kvb::ReadBeneficiaries(party, account, 0);
    ASSERT_EQ(rows.size(), 1u) << "PAUL gets interest of another account";
    // The error text given to ANNE shows up as the "!!! " before the name and in the negative
    // flag.
    EXPECT_EQ(rows[0].name, "!!! ANNE");
    EXPECT_TRUE(rows[0].negative);
    EXPECT_EQ(rows[0].part, "50%");
}

TEST_F(Beneficiaries, RemovalIsRefusedWarnedDissociatedOrADeletion)
{
    const qint32 anne = addParty("ANNE", 1);
    kvb::LinkBeneficiary(anne, party, account);
    kvb::LinkBeneficiary(anne, secondParty, account);

    // Two parties of the same account: this party's links go; the record stays while linked elsewhere.
    kvb::BeneficiaryRemoval removal = kvb::BeneficiaryRemovalOf(rowOf(anne, party), account);
    EXPECT_EQ(removal.question, "Voulez-vous vraiment supprimer le bénéficiaire 'ANNE' ?");
    // The dissociate flag is handed on from the decision to the removal, so the row is treated the
    // way the question announced.
    kvb::RemoveBeneficiary(rowOf(anne, party), party, account, removal.dissociate);
    EXPECT_EQ(count("SELECT COUNT(*) FROM INTERVBENEF WHERE NUMBENEF=?", {anne}), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM CPTINTERV WHERE NUMINTERV=?", {anne}), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM INTERV WHERE NUM=?", {anne}), 0) << "no account link is left";

    const qint32 paul = addParty("PAUL", 1);
    kvb::LinkBeneficiary(paul, party, account);
    // A levy on this account with the share '0' does not forbid the removal, but turns it into a
    // dissociation with a warning.
    db.Execute("INSERT INTO IFU_IMPOT (NUMINTERV, NUMCPT41, PART_TXT) VALUES (?, ?, '0')", {paul, account});
    removal = kvb::BeneficiaryRemovalOf(rowOf(paul, party), account);
    EXPECT_TRUE(removal.refusal.isEmpty());
    EXPECT_TRUE(removal.warning.startsWith("Ce bénéficiaire peut être dissocié de cet intervenant"));
    EXPECT_TRUE(removal.dissociate);
    // The question goes on after a blank line, so only its beginning is compared.
    EXPECT_TRUE(removal.question.startsWith("Voulez-vous vraiment dissocier le bénéficiaire 'PAUL' de cet intervenant ?\r\n\r\n"));
    kvb::RemoveBeneficiary(rowOf(paul, party), party, account, removal.dissociate);
    EXPECT_EQ(count("SELECT COUNT(*) FROM INTERV WHERE NUM=?", {paul}), 1) << "a dissociation keeps the record";

    const qint32 marc = addParty("MARC", 1);
    kvb::LinkBeneficiary(marc, party, account);
    // The same levy row with the share '1/2' leads to a refusal. The two cases differ only in
    // PART_TXT.
    db.Execute("INSERT INTO IFU_IMPOT (NUMINTERV, NUMCPT41, PART_TXT) VALUES (?, ?, '1/2')", {marc, account});
    EXPECT_TRUE(kvb::BeneficiaryRemovalOf(rowOf(marc, party), account).refusal.startsWith("Ce bénéficiaire ne peut pas être supprimé"));
}

TEST_F(Beneficiaries, ANewBeneficiaryTakesThePartysNameAndStructuredAddress)
{
    struct Case {
        const char* adr2;
        const char* number;
        const char* letter;
        const char* type;
        const char* street;
    } const cases[] = {
        {"12 RUE DES LILAS", "12", "", "rue", "DES LILAS"},
        {"12 BIS AVENUE FOCH", "12IS", "B", "avenue", "FOCH"},
        {"LIEU-DIT LES CHAMPS", "", "", "", "LIEU-DIT LES CHAMPS"},
    };
    for (const Case& c : cases) {
        // Adds the address to any failure message, since all cases share the checks below.
        SCOPED_TRACE(c.adr2);
        kvb::PartyForm partyForm;
        partyForm.fields = {{"ADR1", "DUPONT"}, {"ADR2", c.adr2}, {"ADR3", "BAT A"}, {"CP", "44000"}, {"LOC", "NANTES"}};
        const kvb::PartyForm form = kvb::BeneficiaryPrefill(partyForm);
        EXPECT_TRUE(form.beneficiary);
        EXPECT_EQ(form.value("IFU_NOM"), "DUPONT");
        EXPECT_EQ(form.value("IFU_ADR_NO"), c.number);
        EXPECT_EQ(form.value("IFU_ADR_LETTRE"), c.letter);
        EXPECT_EQ(form.value("IFU_ADR_TYPEVOIE"), QString::fromUtf8(c.type));
        EXPECT_EQ(form.value("IFU_ADR_NOMVOIE"), c.street);
        // The third address line, the postcode and the town are taken over unchanged, and are
        // joined here to check them together.
        EXPECT_EQ(form.value("IFU_ADR_CPL") + '|' + form.value("IFU_CP") + '|' + form.value("IFU_LOC"), "BAT A|44000|NANTES");
    }
}

} // namespace
