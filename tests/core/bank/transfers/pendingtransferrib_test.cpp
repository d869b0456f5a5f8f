#include "core/bank/transfers/pendingtransferrib.h"
#include "tests/core/bankdetailsfixture.h"

namespace {

class IsRibInPendingVrtTest : public kvbtest::BankDetailsTest {
protected:
    void SetUp() override
    {
        kvbtest::BankDetailsTest::SetUp();
        kvb::Settings().EdiVersion = QStringLiteral("8.5");
    }

    // A transfer of table in the given state: RIB 30006-00001-12345678901-89 in format 0, the
    // IBAN FR7630006000011234567890189 / AGRIFRPP of DUPONT at CA PARIS in format 1.
    void addTransfer(const char* table, int format, int state, int index = 1, int entry = 80001)
    {
        db.Execute(QStringLiteral("INSERT INTO ") + QLatin1String(table) +
                       " (FORMAT, CDBQ, CDGUI, COMPTE, CLE, IBAN, BIC, BENEF, BANQUE, AGENCE, ETAT, INDICE, NOECR) "
                       "VALUES (?, '30006', '00001', '12345678901', '89', 'FR7630006000011234567890189', 'AGRIFRPP', "
                       "'DUPONT', 'CA', 'PARIS', ?, ?, ?)",
                   {format, state, index, entry});
    }

    bool rib(const QString& account = QStringLiteral("12345678901"))
    {
        return kvb::IsRibInPendingVrt("30006", "00001", account, "89", "", "", "", false, "", "");
    }

    bool iban(const QString& beneficiary = QStringLiteral("DUPONT"))
    {
        return kvb::IsRibInPendingVrt("", "", "", "", beneficiary, "CA", "PARIS", true, "FR7630006000011234567890189",
                                      "AGRIFRPP");
    }
};

TEST_F(IsRibInPendingVrtTest, TransfersStillToBeCarriedOut)
{
    const struct {
        const char* table;
        int format;
        int state;
        int index;
        int entry;
        bool pending;
    } cases[] = {
        {"VRTVALID", 0, 0, 1, 0, true},
        {"VRTVALID", 0, 1, 3, 0, true},
        {"VRTVALID", 0, 2, 1, 0, false}, // carried out
        {"VRTVALID", 0, 0, 0, 0, false}, // no index yet
        {"VIREMENTS", 0, 1, 0, 80001, true},
        {"VIREMENTS", 0, 1, 0, 80000, false}, // an ordinary entry number
        {"VIREMENTS", 1, 1, 0, 80001, false}, // an IBAN transfer is not a RIB one
    };
    for (const auto& c : cases) {
        db.Execute("DELETE * FROM VRTVALID");
        db.Execute("DELETE * FROM VIREMENTS");
        addTransfer(c.table, c.format, c.state, c.index, c.entry);
        EXPECT_EQ(rib(), c.pending) << c.table << " state " << c.state;
        EXPECT_FALSE(rib("12345678902")) << c.table;
    }
}

TEST_F(IsRibInPendingVrtTest, IbanTransfersMatchOnIbanBicBeneficiaryBankAndAgency)
{
    addTransfer("VIREMENTS", 1, 0);
    EXPECT_TRUE(iban());
    EXPECT_TRUE(iban("dupont")); // texts compare as the database does, capitals aside
    EXPECT_FALSE(iban("DURAND"));
    EXPECT_FALSE(iban("DUPONT' OR ''='"));
}

TEST_F(IsRibInPendingVrtTest, OnlyForEdiSubscribersWithAnAccountAndVersionsThatKeepTransfers)
{
    addTransfer("VIREMENTS", 0, 0);
    addTransfer("VIREMENTS", 1, 0);
    EXPECT_FALSE(rib("123")); // too short to be an account
    const struct {
        const char* version;
        bool rib;
        bool iban;
    } cases[] = {{"8.5", true, true}, {"9.1", true, true}, {"8.4", false, false}, {"8.3", true, false}, {"7.0", true, false}};
    for (const auto& c : cases) {
        kvb::Settings().EdiVersion = QString::fromUtf8(c.version);
        EXPECT_EQ(rib(), c.rib) << c.version;
        EXPECT_EQ(iban(), c.iban) << c.version;
    }
    kvb::Settings().EdiVersion = QStringLiteral("8.5");
    kvb::Settings().EdiSubscriber = false;
    EXPECT_FALSE(rib());
    EXPECT_FALSE(iban());
}

} // namespace
