#include "rents/remittance/ownerremittanceload.h"

#include "tests/rents/remittance/ownerremittancefixture.h"

#include <gtest/gtest.h>

namespace {

class OwnerRemittanceLoadTest : public kvbtest::OwnerRemittanceTest {
protected:
    void line(qint32 account, double mt, const QString& code, int avance = 0)
    {
        db.Execute("INSERT INTO ECR (NOECR, DATE, AVANCE, NUMCPT, MT, NUMLF, CODELF, LIBELLE, DEV) VALUES (5, ?, ?, ?, ?, 0, ?, ?, 0)",
                   {QDate(2026, 6, 2), avance, account, mt, code, "LIGNE " + code});
    }
};

TEST_F(OwnerRemittanceLoadTest, LinesSinceTheMarkerWithWhatStaysAtTheOffice)
{
    kvb::WritePref(kvb::Pref(133), QStringLiteral("REVERSEMENT LOYERS"));
    kvb::WritePref(kvb::Pref(84), QStringLiteral("52"));
    line(owner, 999, "L01"); // remitted before
    const qint32 marker = maxEcrNum();
    line(owner, 700, "L06");
    line(owner, -50, "HON");
    line(owner, 200, "RSV");
    line(owner, 70, "L07", 9); // typed in advance
    db.Execute("UPDATE CPT SET PROP_MODE=1, CREDIT=1899, DEBIT=50 WHERE NUM=?", {owner});

    const kvb::OwnerRemittanceLoad load = kvb::LoadOwnerRemittance(owner, marker, false);
    ASSERT_EQ(load.lines.size(), 3u);
    EXPECT_EQ(load.lines[0].date, "02/06");
    EXPECT_EQ(load.lines[2].label, "LIGNE RSV");
    EXPECT_TRUE(load.lines[2].keptBack);
    EXPECT_DOUBLE_EQ(load.credit, 900);
    EXPECT_DOUBLE_EQ(load.debit, 50);
    EXPECT_DOUBLE_EQ(load.keptBack, 200);
    EXPECT_DOUBLE_EQ(load.toRemit, 650);
    EXPECT_DOUBLE_EQ(load.balance, 1849);
    EXPECT_DOUBLE_EQ(load.report, 999);
    EXPECT_EQ(load.proposal.mode, kvb::remittancemode::Cheque);
    EXPECT_EQ(load.proposal.journal, "52");
    EXPECT_EQ(load.proposal.piece, "L");
    ASSERT_EQ(load.proposal.lines.size(), 1u);
    EXPECT_EQ(load.proposal.lines[0].label, "REVERSEMENT LOYERS");
    EXPECT_DOUBLE_EQ(load.proposal.lines[0].amount, 650);
    EXPECT_EQ(load.proposal.ownerLabel, "4112-000001 DUPONT JEAN");

    // In advance entry the advance line shows and counts in the balance.
    const kvb::OwnerRemittanceLoad ahead = kvb::LoadOwnerRemittance(owner, marker, true);
    EXPECT_EQ(ahead.lines.size(), 4u);
    EXPECT_DOUBLE_EQ(ahead.balance, 1919);
}

TEST_F(OwnerRemittanceLoadTest, FarmOwnerKeepsNothingBack)
{
    const qint32 farm = addAccount("4114", "000002", "MARTIN PAUL");
    kvb::WritePref(kvb::Pref(110), QStringLiteral("53"));
    kvb::WritePref(kvb::Pref(134), QString());
    db.Execute("UPDATE CPT SET PROP_MODE=2 WHERE NUM=?", {farm});
    line(farm, 300, "RSV");
    const kvb::OwnerRemittanceLoad load = kvb::LoadOwnerRemittance(farm, 0, false);
    EXPECT_TRUE(load.farm);
    EXPECT_FALSE(load.lines.at(0).keptBack);
    EXPECT_DOUBLE_EQ(load.toRemit, 300);
    EXPECT_EQ(load.proposal.journal, "53");
    EXPECT_EQ(load.proposal.piece, "V");
    EXPECT_EQ(load.proposal.lines.at(0).label, "REVERSEMENT SUIVANT DECOMPTE");
}

TEST_F(OwnerRemittanceLoadTest, FixedAmountIsAProvisionOnlyBelowTheBalance)
{
    const struct {
        double credit;
        double amount;
        const char* label;
    } cases[] = {
        {800, 500, "REVERSEMENT SUIVANT DECOMPTE (provision)"},
        {500, 150, "REVERSEMENT SUIVANT DECOMPTE"}, // the "A reverser" total
    };
    line(owner, 150, "L06");
    for (const auto& c : cases) {
        db.Execute("UPDATE CPT SET PROP_FIXE='500,00', CREDIT=?, DEBIT=0 WHERE NUM=?", {c.credit, owner});
        const kvb::OwnerRemittanceLoad load = kvb::LoadOwnerRemittance(owner, 0, false);
        EXPECT_DOUBLE_EQ(load.proposal.lines.at(0).amount, c.amount);
        EXPECT_EQ(load.proposal.lines.at(0).label, c.label);
    }
}

TEST_F(OwnerRemittanceLoadTest, PayeeAndBankDetailsFromTheAccount)
{
    db.Execute("UPDATE CPT SET JFC_ADRESSE='12 RUE HAUTE', JFC_CODPOST='69001', JFC_VILLE='LYON', BQ_CLE='12', "
               "BQ_IBAN='FR7630002005500001234567812', BQ_BIC='CRLYFRPP', BQ_PAYSBENEF='France [FR]' WHERE NUM=?",
               {owner});
    kvb::OwnerRemittanceLoad load = kvb::LoadOwnerRemittance(owner, 0, false);
    const kvb::RemittancePayee& p = load.proposal.payee;
    EXPECT_EQ(p.address[0], "DUPONT JEAN");
    EXPECT_EQ(p.address[1], "12 RUE HAUTE");
    EXPECT_EQ(p.address[4], "69001 LYON");
    EXPECT_EQ(p.payee[1], "69001 LYON");
    EXPECT_EQ(p.iban, "FR7630002005500001234567812");
    EXPECT_EQ(p.country, "France [FR]");
    EXPECT_TRUE(load.coordAccount.isEmpty());

    db.Execute("UPDATE CPT SET PROP_ADR1='SCI LES PINS', PROP_ADR5='69002 LYON' WHERE NUM=?", {owner});
    load = kvb::LoadOwnerRemittance(owner, 0, false);
    EXPECT_EQ(load.proposal.payee.address[0], "SCI LES PINS");
    EXPECT_EQ(load.proposal.payee.payee[1], "Compte DUPONT JEAN - CREDIT LYONNAIS");
    EXPECT_TRUE(load.coordAccount.startsWith("DUPONT JEAN\t12 RUE HAUTE\t"));
    EXPECT_EQ(load.coordLoaded.count('\t'), 14);
}

} // namespace
