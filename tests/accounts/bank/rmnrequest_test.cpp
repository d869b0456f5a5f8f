/*
 * Checks the search criteria sent for an office and the reading of the answer that comes back.
 * Criteria are tested as plain values against the exact refusal text. The answer is an ini file
 * which the tests write key by key into a temporary tree, then read back as grid rows, as the
 * fields of a party and as an address to compare. Offices and accounts are numbered from 1, and an
 * account's section carries both numbers: ACCOUNT1_2 is the second account of office 1.
 */
#include "accounts/bank/rmnanswer.h"
#include "accounts/bank/rmnrequest.h"
#include "core/settings/programini.h"
#include "platform/os/ini/inifile.h"
#include "tests/support/temptree.h"

#include <gtest/gtest.h>

namespace {

struct CriteriaCase {
    // Filled by position: name, CRPCEN, town, postcode, address, then a number. A new field in the
    // middle of RmnCriteria would shift the values of all the cases.
    kvb::RmnCriteria criteria;
    const char* message;
};

// Stars are left out of the length: "A*B*" counts 2 characters and is refused for a name, "DUP*"
// counts 3 and passes. Town, postcode and address need 2, so "7*" fails with 1. An empty message
// means the criteria are accepted.
TEST(RmnCriteria, TheFirstRefusedCriterionSaysWhy)
{
    const CriteriaCase cases[] = {
        {{}, "Le nom de l'étude ou le code CRPCEN doit obligatoirement être renseigné."},
        {{"A*B*", "", "", "", "", 0}, "Le critère nom de l'étude doit comporter au moins 3 caractères hors *."},
        {{"", "1234", "", "", "", 0}, "Le critère CRPCEN doit comporter 5 caractères"},
        {{"DUPONT", "", "", "7*", "", 0}, "Le critère code postal doit comporter au moins 2 caractères hors *."},
        {{"DUPONT", "", "P*", "", "", 0}, "Le critère ville doit comporter au moins 2 caractères hors *."},
        {{"DUPONT", "", "PARIS", "", "*R", 0}, "Le critère adresse doit comporter au moins 2 caractères hors *."},
        {{"", "12345", "", "", "", 0}, ""},
        {{"DUP*", "", "PA", "75", "RUE", 2}, ""},
    };
    for (const CriteriaCase& c : cases)
        EXPECT_EQ(kvb::VerifRmnCriteria(c.criteria), QString::fromUtf8(c.message)) << c.message;
}

class RmnManufacturerKey : public kvbtest::TempTreeTest {
protected:
    // The ini path is kept outside the test object, so it is reset here; otherwise later tests
    // would go on using this test's file.
    void TearDown() override
    {
        kvb::SetProgramIniPath(QString());
        TempTreeTest::TearDown();
    }
};

TEST_F(RmnManufacturerKey, TheIssuedKeyUnlessTheProgramIniGivesAnother)
{
    kvb::SetProgramIniPath(path(QStringLiteral("data/KVB.INI")));
    // Read before RMN_MANUFACTURER is written, this gives the built-in key. The second read, after
    // the write, shows that the ini value takes precedence without the path being set again.
    EXPECT_EQ(kvb::RmnManufacturer(), QStringLiteral("sju#FMP-BHA/ECQA#N6.66"));
    kvb::WriteProgramParam(QStringLiteral("RMN_MANUFACTURER"), QStringLiteral("abc#DEF"));
    EXPECT_EQ(kvb::RmnManufacturer(), QStringLiteral("abc#DEF"));
}

class RmnAnswer : public kvbtest::TempTreeTest {
protected:
    void write(const QString& section, const QString& key, const QString& value)
    {
        platform::WritePrivateProfileString(section, key, value, path(QStringLiteral("RMN.TXT")));
    }
};

TEST_F(RmnAnswer, OfficeAndAccountRows)
{
    write("OFFICE", "COUNT", "1");
    for (const auto& [key, value] : std::initializer_list<std::pair<const char*, const char*>>{
             {"CRPCEN", "12345"}, {"OFFICENAME", "Me DUPONT"}, {"CORPORATENAME", "ETUDE DUPONT"}, {"LOCALITY", "LYON"},
             {"LINE4", "1 RUE HAUTE"}, {"LINE5", "BAT A"}, {"POSTALCODE", "69001"}, {"COUNT", "2"}})
        write("OFFICE1", key, value);
    // Account 1 has a bank code and no IBAN or label; account 2 has an IBAN and a label and no
    // bank code. The two rows below therefore also cover answers with keys left out.
    write("ACCOUNT1_1", "ACCOUNTTYPE", "CLIENT");
    write("ACCOUNT1_1", "ACCOUNTBANKCODE", "30002");
    write("ACCOUNT1_2", "ACCOUNTTYPE", "OFFICE");
    write("ACCOUNT1_2", "ACCOUNTLABEL", "DEPOTS");
    write("ACCOUNT1_2", "ACCOUNTIBANDECOMPOSITION", "FR7640031000010000000012345");
    const QString file = path(QStringLiteral("RMN.TXT"));

    EXPECT_EQ(kvb::RmnOfficeCount(file), 1);
    // The CRPCEN is padded to six digits, 12345 becoming 012345, and LINE4 and LINE5 are joined by
    // a space. The last cell is 1, not the office's account COUNT of 2.
    EXPECT_EQ(kvb::RmnOfficeRow(file, 1),
              QStringList({"012345", "Me DUPONT", "ETUDE DUPONT", "LYON", "1 RUE HAUTE BAT A", "69001", "1"}));
    EXPECT_EQ(kvb::RmnAccountRow(file, 1, 1).mid(0, 2), QStringList({"CAV", "512 - Office"}))
        << "a current account of another bank than the CDC";
    EXPECT_EQ(kvb::RmnAccountRow(file, 1, 2).mid(0, 2), QStringList({"DCN", "5421 - CDC Etude"}));

    const kvb::RmnChoice choice = kvb::ReadRmnChoice(file, 1, 2);
    const auto party = kvb::RmnPartyFields(choice);
    // The account's label takes the first address line and moves the corporate name to the second.
    EXPECT_EQ(party.at("ADR1"), "DEPOTS");
    EXPECT_EQ(party.at("ADR2"), "ETUDE DUPONT");
    EXPECT_EQ(party.at("BQ_BANQUE"), "CDC");
    EXPECT_EQ(party.at("BQ_IBAN"), "FR7640031000010000000012345");
    EXPECT_EQ(party.at("BQ_TYPEIBAN"), "DCN");
    EXPECT_EQ(kvb::RmnPartyFields(kvb::ReadRmnChoice(file, 1, 1)).at("BQ_TYPEIBAN"), "CAV");

    // The address is given as postcode, town, street, first complement, second complement. Only
    // the first four are compared, so "anything" in the fifth changes nothing.
    EXPECT_FALSE(kvb::RmnAddressDiffers(choice, {" 69001", "lyon ", "1 rue haute", "Bat A", "anything"}))
        << "case and outer blanks do not count, nor the second complement";
    EXPECT_TRUE(kvb::RmnAddressDiffers(choice, {"69002", "LYON", "1 RUE HAUTE", "BAT A", ""}));
    // Lines are separated by a bare carriage return, and the empty first complement is skipped
    // instead of leaving a blank line.
    EXPECT_EQ(kvb::RmnOldAddressText({"75001", "PARIS", "2 RUE BASSE", "", "ESC B"}),
              "L'ancienne adresse renseignée sera supprimée.\r2 RUE BASSE\rESC B\r75001 PARIS");
}

} // namespace
