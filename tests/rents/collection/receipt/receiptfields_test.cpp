// The receipt fields of the collection dialog: payment modes, the collected-VAT account of the
// month, and the checks of the receipt number, cheque number, date, delay, journal and client.
#include "rents/collection/receipt/receiptfields.h"

#include "core/records/prefs/prefs.h"
#include "tests/rents/rentleasefixture.h"

namespace kvbtest {
namespace {

TEST(ReceiptFieldsTest, PaymentModesShowTheirFields)
{
    using kvb::rents::PaymentModeFields;
    EXPECT_EQ(kvb::rents::PaymentModeEntries().at(5), "SOLDER L'EXCEDENT");
    const struct {
        int mode;
        bool amount, journal, receiptNumber, chequeDetails, date, client;
    } cases[] = {
        {0, true, true, true, false, false, false},  {1, true, true, true, true, true, false},
        {2, true, true, true, false, true, false},   {3, true, true, true, false, false, false},
        {4, true, true, false, false, false, true},  {5, false, false, false, false, false, false},
    };
    for (const auto& c : cases) {
        const kvb::rents::PaymentFields f = PaymentModeFields(c.mode);
        EXPECT_EQ(f.amount, c.amount) << c.mode;
        EXPECT_EQ(f.journal, c.journal) << c.mode;
        EXPECT_EQ(f.receiptNumber, c.receiptNumber) << c.mode;
        EXPECT_EQ(f.chequeDetails, c.chequeDetails) << c.mode;
        EXPECT_EQ(f.date, c.date) << c.mode;
        EXPECT_EQ(f.client, c.client) << c.mode;
    }
}

TEST(ReceiptFieldsTest, VatAccountTakesTheMonthParityDigit)
{
    const struct {
        const char* account;
        const char* date;
        const char* periodicity;
        const char* expected;
    } cases[] = {
        {"4457", "15/03/2026", "0", "44570001"},  {"4457", "15/04/2026", "0", "44570000"},
        {"4457", "15/03/2026", "2", "44570000"},  {"445710", "15/05/2026", "1", "44571001"},
        {"44571000", "15/03/2026", "0", "44571000"}, {"4457100", "15/01/2026", "", "44571001"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(kvb::rents::VatAccountNumber(c.account, c.date, c.periodicity), c.expected) << c.account << " " << c.date;
}

TEST(ReceiptFieldsTest, ReceiptNumbers)
{
    const struct {
        const char* typed;
        qint32 last;
        bool ok;
        const char* text;
    } cases[] = {
        {"R", 0, true, "R"},          {"r*", 41, true, "R0000042"}, {"*", 0, true, "R0000001"},
        {"R12", 0, true, "R0000012"}, {"R123456789", 0, true, "R3456789"}, {"12", 0, false, "12"},
        {"R0", 0, false, "R0"},       {"RX1", 0, false, "RX1"},
    };
    for (const auto& c : cases) {
        const kvb::rents::FieldCheck check = kvb::rents::CheckReceiptNumber(c.typed, c.last);
        EXPECT_EQ(check.ok, c.ok) << c.typed;
        EXPECT_EQ(check.text, c.text) << c.typed;
        EXPECT_EQ(check.mes.isEmpty(), c.ok) << c.typed;
    }
    EXPECT_EQ(kvb::rents::CheckReceiptNumber("12", 0).mes, "Le numéro de reçu doit commencer par 'R' !");
}

TEST(ReceiptFieldsTest, ChequeNumbersDatesAndDelays)
{
    const struct {
        const char* typed;
        bool enabled;
        const char* text;
    } cheques[] = {{"12345678", true, "2345678"}, {"'123", true, "0000123"}, {"0", true, ""}, {"AB12", true, ""}, {"123", false, ""}};
    for (const auto& c : cheques)
        EXPECT_EQ(kvb::rents::ChequeNumberText(c.typed, c.enabled), c.text) << c.typed;
    EXPECT_EQ(kvb::rents::ChequeDateText("3/2/2026"), "03/02/2026");
    EXPECT_EQ(kvb::rents::ChequeDateText("31/02/2026"), "");
    EXPECT_EQ(kvb::rents::ChequeDateText("demain"), "");
    const struct {
        const char* typed;
        bool accepted;
    } delays[] = {{"", true}, {"0", true}, {"20", true}, {"21", false}, {"05", false}, {"5j", false}, {"-1", false}};
    for (const auto& c : delays)
        EXPECT_EQ(kvb::rents::DelayAccepted(c.typed), c.accepted) << c.typed;
}

class ReceiptAccountsTest : public RentLeaseTest {
protected:
    qint32 journal(const char* jl, const char* ncpt)
    {
        const qint32 num = addAccount("", ncpt, "JOURNAL");
        db.Execute("UPDATE CPT SET JL=? WHERE NUM=?", {QString::fromLatin1(jl), num});
        return num;
    }
};

TEST_F(ReceiptAccountsTest, JournalsOfReceipts)
{
    journal("CA", "53000000");
    journal("BQ", "51200000");
    journal("41", "41417000");
    journal("HO", "70600000");
    const struct {
        const char* code;
        const char* mes;
    } cases[] = {
        {"CA", ""}, {"41", ""}, {"", "Le journal est obligatoire !"}, {"ZZ", "Ce journal n'existe pas !"},
        {"BQ", "Incompatibilité de compte"}, {"HO", "Incompatibilité de compte"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(kvb::rents::CheckReceiptJournal(c.code), QString::fromUtf8(c.mes)) << c.code;
}

TEST_F(ReceiptAccountsTest, ClientAccounts)
{
    const qint32 client = addAccount("4101", "000007", "LEROY ANNE");
    const qint32 general = addAccount("", "41417000", "VIREMENTS CLIENTS");
    const qint32 other = addAccount("", "41100000", "CLIENTS");
    const qint32 farmer = addAccount("4113", "000003", "DURAND LUC");
    const char* refused = "Le client ne peut pas être un autre locataire, ni un compte général !";
    const struct {
        qint32 num;
        const char* mes;
    } cases[] = {{client, ""}, {general, ""}, {other, refused}, {tenant, refused}, {farmer, refused}, {9999, "Ce compte n'existe pas !"}};
    for (const auto& c : cases)
        EXPECT_EQ(kvb::rents::CheckClientAccount(c.num), QString::fromUtf8(c.mes)) << c.num;
    EXPECT_EQ(kvb::rents::ClientAccountText(client), "4101-000007 LEROY ANNE");
    EXPECT_EQ(kvb::rents::ClientAccountText(general), "41417000 VIREMENTS CLIENTS");
    EXPECT_EQ(kvb::rents::ClientAccountText(0), "");
}

TEST_F(ReceiptAccountsTest, JournalsOfThePaymentModes)
{
    kvb::WritePref(kvb::Pref::JlChequesEnPortefeuille, "CP");
    kvb::WritePref(kvb::Pref(84), "BL");
    kvb::WritePref(kvb::Pref(110), "BF");
    kvb::WritePref(kvb::Pref::JournalCartesBancaires, "CB");
    const std::array<QString, 6> rents{"01", "CP", "BL", "CB", "41", "41"};
    const std::array<QString, 6> farm{"01", "CP", "BF", "CB", "41", "41"};
    EXPECT_EQ(kvb::rents::PaymentJournals(false), rents);
    EXPECT_EQ(kvb::rents::PaymentJournals(true), farm);
}

TEST(ReceiptCancelledMode, FollowsItsJournal)
{
    using kvb::rents::PaymentMode;
    // Cash shares the cheque journal here: the cheque is tried first.
    const std::array<QString, 6> journals{"CP", "CP", "BL", "CB", "41", "41"};
    const struct {
        const char* journal;
        PaymentMode current;
        PaymentMode expected;
    } cases[] = {{"CP", PaymentMode::Cash, PaymentMode::Cheque},     {"BL", PaymentMode::Cheque, PaymentMode::BankTransfer},
                 {"CB ", PaymentMode::Cheque, PaymentMode::BankCard}, {"41", PaymentMode::BankCard, PaymentMode::BankCard},
                 {"", PaymentMode::Cheque, PaymentMode::Cheque},      {"ZZ", PaymentMode::ExcessUse, PaymentMode::ExcessUse}};
    for (const auto& c : cases)
        EXPECT_EQ(kvb::rents::PaymentModeOfJournal(journals, c.journal, int(c.current)), int(c.expected)) << c.journal;
    const std::array<QString, 6> separate{"01", "CP", "BL", "CB", "41", "41"};
    EXPECT_EQ(kvb::rents::PaymentModeOfJournal(separate, "01", int(PaymentMode::Cheque)), int(PaymentMode::Cash));
}

} // namespace
} // namespace kvbtest
