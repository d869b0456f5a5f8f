// The payees the payment-details dialog offers: the account's item and its parties' in the popup,
// and what a chosen item, third party, account or party puts into the form.
#include "payments/details/payees/paymentpayees.h"
#include "core/settings/globalsettings.h"
#include "tests/accounts/accountsdbfixture.h"

#include <gtest/gtest.h>

namespace {

using namespace kvb::dlcr2field;

class PaymentPayees : public kvbtest::AccountsDbTest {
protected:
    void SetUp() override
    {
        AccountsDbTest::SetUp();
        kvb::Settings().EdiVersion = QStringLiteral("9.1");
        account = addAccount("4110", "000123", "DUPONT JEAN");
        db.Execute("UPDATE CPT SET JFC_NOM='M. DUPONT Jean', JFC_ADRESSE='12 rue des Lilas', JFC_CODPOST='75011', "
                   "JFC_VILLE='PARIS', TITRE='Monsieur', BQ_CDBQ='30004', BQ_CDGUI='00001', BQ_CPT='00012345678', "
                   "BQ_CLE='12', BQ_BANQUE='BNP', BQ_AGENCE='BASTILLE', BQ_CP='75011', BQ_LOC='PARIS', "
                   "BQ_BENEF='DUPONT J', BQ_IBAN='FR7630004000010001234567812', BQ_BIC='BNPAFRPP', "
                   "BQ_PAYSBENEF='France [FR]' WHERE NUM=?",
                   {account});
    }
    void TearDown() override
    {
        kvb::Settings().EdiVersion.clear();
        AccountsDbTest::TearDown();
    }

    qint32 party(const QString& name, const QString& benef, const QString& iban, int ifu = 0, int deleted = 0)
    {
        db.Execute("INSERT INTO INTERV (ADR1, ADR2, CP, LOC, TITRE, BQ_BENEF, BQ_IBAN, BQ_BIC, BQ_BANQUE, BQ_AGENCE, BQ_CP, "
                   "BQ_LOC, BQ_TYPEIBAN, BQ_PAYSBENEF, IFU_BENEF, DELETED) "
                   "VALUES (?, 'rue Haute', '69001', 'LYON', 'Madame', ?, ?, 'CDCGFRPP', 'CDC', 'SIEGE', '75007', 'PARIS', "
                   "'CAV', 'Belgique [BE]', ?, ?)",
                   {name, benef, iban, ifu, deleted});
        platform::db::Recordset rs = db.OpenRecordset("SELECT MAX(NUM) AS LAST FROM INTERV");
        const qint32 num = qint32(rs.Value("LAST").number());
        rs.Close();
        db.Execute("INSERT INTO CPTINTERV (NUMCPT, NUMINTERV) VALUES (?, ?)", {account, num});
        return num;
    }

    QStringList captions(const QString& piece)
    {
        QStringList shown;
        for (const kvb::PayeeMenuItem& item : kvb::PayeeMenuItems(account, piece))
            shown.append(item.caption);
        return shown;
    }

    qint32 account = 0;
};

TEST_F(PaymentPayees, TheMenuOffersTheAccountThenItsPartiesAsThePieceWants)
{
    party("ZOE & FILS", "AAA BENEF", "FR7640031000010000000000123");
    party("ALAIN", "ZZZ BENEF", "");
    party("BENEFICIAIRE", "B", "FR76", 1);
    party("EFFACE", "E", "FR76", 0, 1);
    const QString account = QStringLiteral("Compte : M. DUPONT Jean (FR7630004000010001234567812 - BNPAFRPP)");
    EXPECT_EQ(captions("L"), (QStringList{account, "ALAIN - CAV", "ZOE && FILS - CAV"}));
    // A transfer lists only the parties with an IBAN, by beneficiary, with their details.
    EXPECT_EQ(captions("E"), (QStringList{account, "AAA BENEF - CAV (FR7640031000010000000000123 - CDCGFRPP)"}));

    db.Execute("UPDATE CPT SET JFC_NOM='', BQ_IBAN='' WHERE NUM=?", {this->account});
    EXPECT_EQ(captions("L"), (QStringList{"ALAIN - CAV", "ZOE && FILS - CAV"})) << "no name, no account item";
    db.Execute("UPDATE CPT SET JFC_NOM='X', BQ_TYPEIBAN='DCN' WHERE NUM=?", {this->account});
    EXPECT_EQ(captions("L").first(), QStringLiteral("Compte : X - DCN (IBAN vide)"));
    EXPECT_TRUE(kvb::PayeeMenuItems(999999, "L").empty());
}

TEST_F(PaymentPayees, AChosenItemFillsAddressPayeeAndBankDetails)
{
    party("ZOE", "ZOE BENEF", "BE68539007547034");
    const std::vector<kvb::PayeeMenuItem> items = kvb::PayeeMenuItems(account, "L");
    ASSERT_EQ(items.size(), 2u);
    kvb::PaymentDetailsForm form;
    form.das2 = {true, true};
    form.das2Party = QStringLiteral("REF");
    kvb::ApplyPayeeRecord(items[1].record, {"L", false, true}, form);
    EXPECT_EQ(form.text[Adr1], QStringLiteral("ZOE"));
    EXPECT_EQ(form.text[Adr1 + 1], QStringLiteral("rue Haute"));
    EXPECT_EQ(form.text[Adr1 + 4], QStringLiteral("69001 LYON"));
    EXPECT_EQ(form.text[Ord1], QStringLiteral("ZOE"));
    EXPECT_EQ(form.text[Ord2], QStringLiteral("69001 LYON"));
    EXPECT_EQ(form.text[BankName], QStringLiteral("CDC"));
    EXPECT_EQ(form.text[Branch], QStringLiteral("SIEGE\r\n75007 PARIS"));
    EXPECT_EQ(form.text[Beneficiary], QStringLiteral("ZOE BENEF"));
    EXPECT_EQ(form.text[Iban], QStringLiteral("BE68539007547034"));
    EXPECT_EQ(form.text[Bic], QStringLiteral("CDCGFRPP"));
    EXPECT_EQ(form.text[Country], QStringLiteral("BE"));
    EXPECT_EQ(form.text[AccountType], QStringLiteral(" - CAV")) << "the window's rule strips the dash";
    EXPECT_EQ(form.das2, (std::array<bool, 2>{false, false}));
    EXPECT_TRUE(form.das2Party.isEmpty());
    EXPECT_TRUE(form.ibanForm);
}

TEST_F(PaymentPayees, AThirdPartyGivesItsOrderLinesDas2AndRegisteredBeneficiaryWhenLocked)
{
    db.Execute("INSERT INTO TIERS (REF, ADR1, ADR2, ADR3, CP, LOC, D2, ORD1, ORD2, BQ_BENEF, BQ_IBAN, BQ_BIC, BQ_CDBQ, "
               "BQ_PAYSBENEF) VALUES ('HUIS', 'SCP HUISSIER', 'bat A', '3 place', '13001', 'MARSEILLE', 1, '', '', "
               "'SCP H', 'FR7612345000010000000000199', 'AGRIFRPP', '12345', '[FR]')");
    platform::db::Recordset rs = db.OpenRecordset("SELECT MAX(NUM) AS LAST FROM TIERS");
    const qint32 tiers = qint32(rs.Value("LAST").number());
    rs.Close();
    struct Case {
        bool locked;
        const char* beneficiary;
    };
    for (const Case& c : {Case{false, "SCP HUISSIER"}, Case{true, "SCP H"}}) {
        kvb::PaymentDetailsForm form;
        form.text[Civility] = QStringLiteral("Maître");
        form.text[AccountType] = QStringLiteral("CAV");
        ASSERT_TRUE(kvb::ApplyTiersPayee(tiers, {"V", c.locked, true}, form));
        EXPECT_EQ(form.text[Adr1 + 2], QString());
        EXPECT_EQ(form.text[Adr1 + 3], QStringLiteral("3 place"));
        EXPECT_EQ(form.text[Adr1 + 4], QStringLiteral("13001 MARSEILLE"));
        EXPECT_EQ(form.text[Ord1], QStringLiteral("SCP HUISSIER")) << "no order lines: the address's";
        EXPECT_EQ(form.das2, (std::array<bool, 2>{true, true}));
        EXPECT_EQ(form.das2Party, QStringLiteral("HUIS"));
        EXPECT_EQ(form.text[Beneficiary], QString::fromUtf8(c.beneficiary));
        EXPECT_EQ(form.text[Iban], QStringLiteral("FR7612345000010000000000199"));
        EXPECT_EQ(form.text[Country], QStringLiteral("FR"));
        EXPECT_EQ(form.text[BankCode], QStringLiteral("12345"));
        EXPECT_TRUE(form.text[Civility].isEmpty());
        EXPECT_TRUE(form.text[AccountType].isEmpty());
    }
    kvb::PaymentDetailsForm untouched;
    EXPECT_FALSE(kvb::ApplyTiersPayee(tiers + 1000, {"V", false, true}, untouched));
    EXPECT_TRUE(untouched.text[Adr1].isEmpty());
}

TEST_F(PaymentPayees, AnotherAccountOrOneOfItsPartiesGivesTheBankDetails)
{
    kvb::PaymentDetailsForm form;
    ASSERT_TRUE(kvb::ApplyAccountPayee(account, {"L", false, true}, form));
    EXPECT_EQ(form.text[Adr1], QStringLiteral("M. DUPONT Jean"));
    EXPECT_EQ(form.text[Adr1 + 4], QStringLiteral("75011 PARIS"));
    EXPECT_EQ(form.text[Ord2], QStringLiteral("75011 PARIS"));
    EXPECT_EQ(form.text[Beneficiary], QStringLiteral("M. DUPONT Jean"));
    EXPECT_EQ(form.text[Civility], QStringLiteral("Monsieur"));
    EXPECT_EQ(form.text[RibKey], QStringLiteral("12"));
    EXPECT_EQ(form.text[Branch], QStringLiteral("BASTILLE\r\n75011 PARIS"));
    EXPECT_EQ(form.text[Bic], QStringLiteral("BNPAFRPP"));

    const qint32 chosen = party("ZOE", "ZOE BENEF", "BE68539007547034");
    ASSERT_TRUE(kvb::ApplyPartyBank(chosen, {"E", false, false}, form));
    EXPECT_EQ(form.text[Iban], QStringLiteral("BE68539007547034"));
    EXPECT_EQ(form.text[Country], QStringLiteral("BE"));
    EXPECT_EQ(form.text[AccountType], QStringLiteral("CAV"));
    EXPECT_EQ(form.text[Beneficiary], QStringLiteral("M. DUPONT Jean")) << "unlocked: the beneficiary stays";
    EXPECT_EQ(form.text[Adr1], QStringLiteral("M. DUPONT Jean")) << "only the bank details change";
    ASSERT_TRUE(kvb::ApplyPartyBank(chosen, {"E", true, false}, form));
    EXPECT_EQ(form.text[Beneficiary], QStringLiteral("ZOE BENEF"));
    EXPECT_FALSE(kvb::ApplyPartyBank(chosen + 1000, {"E", true, false}, form));
}

TEST(PaymentPayeesText, TheCountryBoxTakesTheBracketedCode)
{
    const std::pair<const char*, const char*> cases[] = {
        {"France [FR]", "FR"}, {"[BE]", "BE"}, {"DE", "DE"}, {"", ""}, {"Espagne [ES", "Espagne [ES"}};
    for (const auto& [field, code] : cases)
        EXPECT_EQ(kvb::CountryCode(QString::fromUtf8(field)), QString::fromUtf8(code)) << field;
}

} // namespace
