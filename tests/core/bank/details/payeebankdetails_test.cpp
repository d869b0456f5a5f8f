#include "core/bank/details/payeebankdetails.h"

#include "tests/support/temptree.h"

#include <gtest/gtest.h>

namespace {

class PayeeBankDetails : public kvbtest::TempTreeTest {
protected:
    QString request(const QByteArray& payee)
    {
        makeFile("data/demande.ini", "[DESTINATAIRE1]\r\nTITULAIRE=ANCIEN\r\n[DESTINATAIRE2]\r\n" + payee);
        return path("data/demande.ini");
    }
};

TEST(PayeeBankMode, IbanFromVersionNinePointTwo)
{
    for (const auto& [version, iban] : {std::pair{"9.1", false}, {"9.2", true}, {"10", true}, {"", false}})
        EXPECT_EQ(kvb::PayeeIbanMode(version), iban) << version;
}

TEST_F(PayeeBankDetails, RibModeCutsTheNationalNumber)
{
    const QString ini = request("CODE_BBAN=30006000011234567890189\r\nCODE_BANQUE=99999\r\nTITULAIRE=M. DUPONT\r\n");
    const kvb::PayeeBankDetails details = kvb::PayeeForParty(ini, 2, false);
    EXPECT_EQ(details.bank, "30006");
    EXPECT_EQ(details.branch, "00001");
    EXPECT_EQ(details.account, "12345678901");
    EXPECT_EQ(details.key, "89");
    EXPECT_EQ(details.holder, "M. DUPONT");
    EXPECT_EQ(details.iban, "");
}

TEST_F(PayeeBankDetails, RibModeWithoutTheNationalNumberTakesItsParts)
{
    const QString ini = request("CODE_BANQUE=30006\r\nCODE_GUICHET=00001\r\nNO_COMPTE=12345678901\r\nCLE_RIB=89\r\n");
    const kvb::PayeeBankDetails details = kvb::PayeeForParty(ini, 2, false);
    EXPECT_EQ(details.bank + details.branch + details.account + details.key, "30006000011234567890189");
}

TEST_F(PayeeBankDetails, IbanModeCases)
{
    struct Case {
        QByteArray keys;
        QString iban;
        QString bic;
    } cases[] = {
        {"CODE_PAYS=FR\r\nCODE_CONTROLE=76\r\nCODE_BBAN=30006000011234567890189\r\nCODEBIC=agrifrpp\r\n",
         "FR76 3000 6000 0112 3456 7890 189", "AGRI FRPP"},
        // The grouping keeps letters and digits only: a missing country leaves the national number.
        {"CODE_BBAN=30006000011234567890189\r\n", "3000 6000 0112 3456 7890 189", ""},
        // No national number: computed from the parts, in France when no country is given.
        {"CODE_BANQUE=30006\r\nCODE_GUICHET=00001\r\nNO_COMPTE=12345678901\r\nCLE_RIB=89\r\n",
         "FR76 3000 6000 0112 3456 7890 189", ""},
    };
    for (const Case& c : cases) {
        const kvb::PayeeBankDetails details = kvb::PayeeForParty(request(c.keys), 2, true);
        EXPECT_EQ(details.iban, c.iban) << c.keys.constData();
        EXPECT_EQ(details.bic, c.bic) << c.keys.constData();
        EXPECT_EQ(details.bank, "");
    }
}

TEST_F(PayeeBankDetails, AnAccountTakesTheRibKeysAndTheirIban)
{
    const QString ini = request("CODE_PAYS=FR\r\nCODE_CONTROLE=76\r\nCODE_BBAN=99\r\nCODE_BANQUE=30006\r\n"
                                "CODE_GUICHET=00001\r\nNO_COMPTE=12345678901\r\nCLE_RIB=89\r\nBANQUE=CA\r\n");
    const kvb::PayeeBankDetails details = kvb::PayeeForAccount(ini, 2);
    EXPECT_EQ(details.bank, "30006");
    EXPECT_EQ(details.iban, "FR76 3000 6000 0112 3456 7890 189");
    EXPECT_EQ(details.bankName, "CA");
    EXPECT_TRUE(kvb::PayeeDetailsPresent(details));
    EXPECT_FALSE(kvb::PayeeDetailsPresent({}));
}

TEST(PayeeBankQuestion, BothBlocksOfSevenLines)
{
    kvb::PayeeBankDetails current;
    current.bank = "10000";
    kvb::PayeeBankDetails requested;
    requested.holder = "DUPONT";
    const QString question = kvb::ReplaceRibQuestion(current, requested);
    EXPECT_TRUE(question.startsWith("Cette fiche contient actuellement le RIB suivant :\r\n\r\n- Code banque : 10000\r\n"
                                    "- Code guichet : \r\n- N° de compte : \r\n- Clé : \r\n- Bénéficiaire : \r\n"
                                    "- Banque : \r\n- Agence : \r\n\r\n\r\nLa demande de virement en cours présente"));
    EXPECT_TRUE(question.contains("- Bénéficiaire : DUPONT\r\n"));
    EXPECT_TRUE(question.endsWith("Voulez-vous remplacer le RIB de la fiche par celui fourni dans la demande de virement ?"));
    EXPECT_EQ(kvb::PayeeThirdPartyCode(" sci du parc"), "SCI");
}

} // namespace
