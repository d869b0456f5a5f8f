#include "rents/remittance/remittancefields.h"

#include "core/bank/details/ribkey.h"
#include "core/settings/globalsettings.h"
#include "core/users/currentuser.h"
#include "rents/remittance/ownerremittance.h"
#include "tests/rents/rentsdbfixture.h"

#include <gtest/gtest.h>

namespace {

namespace mode = kvb::remittancemode;

class RemittanceFieldsTest : public kvbtest::RentsDbTest {
protected:
    void TearDown() override
    {
        kvb::ResetGlobalSettings();
        kvb::CurrentUser().EDISAISIE = 0;
        RentsDbTest::TearDown();
    }
};

TEST_F(RemittanceFieldsTest, JournalMustPayFromABankOrTransferBetweenAccounts)
{
    const struct {
        const char* jl;
        const char* ncpt;
        const char* refusal;
    } cases[] = {
        {"53", "53000000", ""},
        {"41", "41417000", ""},
        {"42", "51100000", "Incompatibilité de compte"},
        {"45", "41100000", "Incompatibilité de compte"},
    };
    for (const auto& c : cases)
        db.Execute("INSERT INTO CPT (CLASSE, NCPT, LIB, JL) VALUES ('', ?, 'JOURNAL', ?)", {c.ncpt, c.jl});
    for (const auto& c : cases)
        EXPECT_EQ(kvb::RemittanceJournalRefusal(c.jl), QString::fromUtf8(c.refusal)) << c.jl;
    EXPECT_EQ(kvb::RemittanceJournalRefusal("99"), "Ce journal n'existe pas !");
}

TEST_F(RemittanceFieldsTest, PiecesByPaymentMode)
{
    const struct {
        bool edi;
        int right;
        int mode;
        const char* typed;
        qint32 last;
        bool valid;
        const char* text;
        const char* message;
    } cases[] = {
        {false, 0, mode::Cheque, "*", 0, true, "L0000001", ""},
        {false, 0, mode::Cheque, "l*", 5, true, "L0000006", ""},
        {false, 0, mode::Cheque, "L'12", 0, true, "L0000012", ""},
        {false, 0, mode::Cheque, "X12", 0, false, "X12", "Le numéro de chèque doit commencer par 'L' !"},
        {false, 0, mode::Cheque, "L", 0, false, "L", "L'imprimante dédiée aux lettres-chèques du journal 52 n'est pas définie."},
        {false, 0, mode::BankTransfer, "V12", 0, true, "V0000012", ""},
        {false, 0, mode::BankTransfer, "V", 0, true, "V", ""},
        {false, 0, mode::BankTransfer, "E", 0, false, "E", "Le numéro de virement doit commencer par 'V' !"},
        {true, 0, mode::BankTransfer, "E", 0, false, "E", "Le numéro de virement doit commencer par 'V' ou par 'E' !"},
        {true, 1, mode::BankTransfer, "E", 0, true, "E", ""},
        {true, 0, mode::BankTransfer, "E0012", 0, true, "E0012", ""},
        {false, 0, mode::Cash, "QUOI", 0, true, "QUOI", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        kvb::Settings().EdiSubscriber = c.edi;
        kvb::CurrentUser().EDISAISIE = c.right;
        const kvb::PieceCheck check = kvb::CheckRemittancePiece(c.mode, c.typed, c.last, "52");
        EXPECT_EQ(check.valid, c.valid);
        EXPECT_EQ(check.text, c.text);
        EXPECT_EQ(check.message, QString::fromUtf8(c.message));
    }
}

TEST_F(RemittanceFieldsTest, TargetOfARemittanceToAnotherAccount)
{
    const qint32 general = addAccount("", "41417000", "CLIENTS A AFFECTER");
    const qint32 client = addAccount("4110", "000003", "CLIENT");
    const qint32 otherOwner = addAccount("4112", "000004", "AUTRE PROPRIETAIRE");
    const qint32 tenant = addAccount("4113", "000005", "FERMIER");
    const qint32 bank = addAccount("", "51200000", "BANQUE");
    const QString refused = QString::fromUtf8("Le client ne peut pas être un autre propriétaire ou un locataire, ni un compte général !");
    EXPECT_EQ(kvb::RemittanceTargetRefusal(general), "");
    EXPECT_EQ(kvb::RemittanceTargetRefusal(client), "");
    EXPECT_EQ(kvb::RemittanceTargetRefusal(otherOwner), refused);
    EXPECT_EQ(kvb::RemittanceTargetRefusal(tenant), refused);
    EXPECT_EQ(kvb::RemittanceTargetRefusal(bank), refused);
    EXPECT_EQ(kvb::RemittanceTargetRefusal(9999), "Ce compte n'existe pas !");
}

TEST_F(RemittanceFieldsTest, BankFieldsOfATransferToAFrenchIban)
{
    const QString account = "3000200550" "00012345678";
    const QString key = kvb::CalcRibKey(account);
    const QString wrongKey = key == "01" ? "02" : "01";
    const struct {
        const char* tag;
        QString text;
        int mode;
        const char* iban;
        bool valid;
        const char* message;
    } cases[] = {
        {"PROP_CDBQ", "", mode::BankTransfer, "FR76...", false, "Ce champ est obligatoire !"},
        {"PROP_CDBQ", "", mode::BankTransfer, "DE89...", true, ""},
        {"PROP_CDBQ", "", mode::Cheque, "FR76...", true, ""},
        {"PROP_AGENCE", "", mode::BankTransfer, "FR76...", true, ""},
        {"PROP_CLE", wrongKey, mode::BankTransfer, "fr76...", true, "Clé RIB invalide !"},
        {"PROP_CLE", key, mode::BankTransfer, "FR76...", true, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tag);
        QString mes;
        EXPECT_EQ(kvb::CheckRemittanceBankField(c.tag, c.text, c.mode, c.iban, account, mes), c.valid);
        EXPECT_EQ(mes, QString::fromUtf8(c.message));
    }
}

} // namespace
