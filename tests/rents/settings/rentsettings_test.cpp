// The rent settings read from the year's parameters, and the reminder fee with its contribution
// and VAT.
#include "rents/settings/rentsettings.h"

#include "core/records/prefs/prefs.h"
#include "core/settings/programini.h"
#include "tests/rents/rentsdbfixture.h"

#include <cmath>

namespace kvbtest {
namespace {

class RentSettingsTest : public RentsDbTest {
protected:
    void TearDown() override
    {
        kvb::WriteProgramParam(QStringLiteral("MOTETUDE"), QString());
        kvb::SetRentParams({});
        RentsDbTest::TearDown();
    }
};

TEST_F(RentSettingsTest, ValuesReadFromTheParameters)
{
    const std::pair<int, const char*> prefs[] = {
        {187, "Loyer\r\n\r\nLoyer commercial"}, {77, "1"}, {69, "70600000"}, {86, "46710000"}, {92, "46730000"},
        {88, "1"}, {226, "10,00"}, {227, "Frais lettre recommandée"}, {115, "0"}, {113, "1"}, {138, "1"},
        {105, "70610000"}, {106, "8"}, {1, "AGENCE DU PORT"}};
    for (const auto& [num, value] : prefs)
        kvb::WritePref(kvb::Pref(num), QString::fromUtf8(value));
    kvb::LoadParamLoyers();
    const kvb::RentSettings& s = kvb::RentParams();
    EXPECT_EQ(s.rentLabels, QStringList({"Loyer", "Loyer commercial"}));
    EXPECT_TRUE(s.rentFirst);
    EXPECT_EQ(s.feeAccount, "70600000");
    EXPECT_EQ(s.insuranceAccounts, QStringList({"46710000", "", "46730000"}));
    EXPECT_EQ(s.reminderThreat, 1);
    EXPECT_DOUBLE_EQ(s.reminderFee, 10);
    EXPECT_EQ(s.reminderFeeLabel, "FRAIS LETTRE RECOMMANDÉE");
    EXPECT_EQ(s.landFeesToTenant, 0);
    EXPECT_FALSE(s.noUnpaidOnInvoices);
    EXPECT_TRUE(s.ownerOnReceipt);
    EXPECT_EQ(s.farmFeeAccount, "70610000");
    EXPECT_EQ(s.farmFeeRent, "8");
    EXPECT_EQ(s.officeWord, "l'Etude") << "no office keyword set";
    kvb::WriteProgramParam(QStringLiteral("MOTETUDE"), QStringLiteral("AGENCE"));
    kvb::LoadParamLoyers();
    EXPECT_EQ(kvb::RentParams().officeWord, "l'Agence");
}

TEST_F(RentSettingsTest, JournalsThatPrintCheques)
{
    db.Execute("INSERT INTO CPT (NCPT, LIB, JL, NOMIMP) VALUES ('51210000', 'BANQUE LOYERS', 'BL', 'Imprimante chèques')");
    db.Execute("INSERT INTO CPT (NCPT, LIB, JL, NOMIMP) VALUES ('51220000', 'BANQUE FERMAGES', 'BF', '')");
    const struct {
        const char* rentJournal;
        const char* farmJournal;
        bool rent;
        bool farm;
    } cases[] = {{"BL", "BF", true, false}, {"BF", "BL", false, true}, {"", "ZZ", false, false}};
    for (const auto& c : cases) {
        kvb::WritePref(kvb::Pref(84), c.rentJournal);
        kvb::WritePref(kvb::Pref(110), c.farmJournal);
        kvb::LoadParamLoyers();
        EXPECT_EQ(kvb::RentParams().rentChequePrinter, c.rent) << c.rentJournal;
        EXPECT_EQ(kvb::RentParams().farmChequePrinter, c.farm) << c.farmJournal;
    }
}

TEST(GrossReminderFeeTest, ContributionThenVat)
{
    const auto percent = [](double rate) { return [rate](double x) { return std::round(x * rate) / 100; }; };
    const struct {
        double net, crp, fee;
    } cases[] = {
        {10, 4, 12.50},  // 10,42 − 0,42 = 10,00, then 20 % of VAT
        {0, 4, 0},       // no fee
        {10, 0, 12},     // no contribution
        {10, 100, 12},   // a contribution taking it all: the net fee is the gross one
        {10, 150, 12},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(kvb::GrossReminderFee(c.net, percent(c.crp), percent(20)), c.fee) << c.net << " " << c.crp;
}

} // namespace
} // namespace kvbtest
