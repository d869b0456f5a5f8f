#include "accounts/records/classtable.h"
#include "accounts/records/cptkinds.h"
#include "core/records/books/auxclasses.h"
#include "core/text/accounts/cptcode.h"
#include "tests/accounts/accountsdbfixture.h"

#include <gtest/gtest.h>

namespace {

using kvbtest::AccountsDbTest;

QStringList classCodes()
{
    QStringList codes;
    for (int i = 1; i <= kvb::ClassCount(); ++i)
        codes << kvb::ClassAt(i).Code();
    return codes;
}

struct ClassOrderCase {
    QStringList byNumber;
    QStringList expected;
};

class ClassOrder : public testing::TestWithParam<ClassOrderCase> {};

TEST_P(ClassOrder, FirstClientClassComesFirst)
{
    QList<kvb::AuxClass> entries;
    for (const QString& ncpt : GetParam().byNumber)
        entries.push_back({ncpt, 0, ncpt});
    QStringList got;
    for (const kvb::AuxClass& entry : kvb::OrderClasses(entries))
        got << entry.ncpt;
    EXPECT_EQ(got, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Tables, ClassOrder,
    testing::Values(ClassOrderCase{{"40100000", "40800000", "41100000", "46100000"}, {"41100000", "46100000", "40100000", "40800000"}},
                    ClassOrderCase{{"41100000"}, {"41100000"}},
                    ClassOrderCase{{"40100000", "46100000"}, {"40100000", "46100000"}},
                    ClassOrderCase{{"41100000", "41120000", "46100000"}, {"41100000", "41120000", "46100000"}},
                    ClassOrderCase{{}, {}}));

TEST_F(AccountsDbTest, LoadClassesAuxReadsTheClassRowsTurnedToTheClients)
{
    addAccount("", "40100000", "FOURNISSEURS", 1);
    addAccount("", "41190000", "CLIENTS CDC", 1);
    addAccount("", "41100000", "CLIENTS", 1);
    addAccount("", "46100000", "DIVERS", 1);
    addAccount("", "51200000", "BANQUE", 0);
    kvb::LoadClassesAux();
    EXPECT_EQ(classCodes(), (QStringList{"4110", "4119", "4610", "4010"}));
    EXPECT_EQ(kvb::ClassAt(1).lib, "CLIENTS");
    EXPECT_EQ(kvb::FindClassEntry("4610"), 3);
    EXPECT_EQ(kvb::FindClassEntry("4112"), 0);
    EXPECT_EQ(kvb::GetRacineClasseClient(), "4110");
}

TEST_F(AccountsDbTest, NoClassRowLeavesAnEmptyTable)
{
    addAccount("", "51200000", "BANQUE");
    kvb::LoadClassesAux();
    EXPECT_EQ(kvb::ClassCount(), 0);
    EXPECT_EQ(kvb::GetRacineClasseClient(), "");
}

TEST(ClientRoot, FourThousandOneHundredWinsOverFourThousandOneHundredTen)
{
    kvb::SetClassesAux({{"41100000", "", 1}, {"41000000", "", 2}});
    EXPECT_EQ(kvb::GetRacineClasseClient(), "4100");
    kvb::SetClassesAux({});
}

struct CodeCase {
    const char* classe;
    const char* ncpt;
    const char* code;
    const char* cardNumber;
};

class AccountCodes : public testing::TestWithParam<CodeCase> {};

TEST_P(AccountCodes, CodeAndCardNumber)
{
    EXPECT_EQ(kvb::AccountCode(GetParam().classe, GetParam().ncpt), GetParam().code);
    EXPECT_EQ(kvb::CardNumberText(GetParam().classe, GetParam().ncpt), GetParam().cardNumber);
}

INSTANTIATE_TEST_SUITE_P(Tables, AccountCodes,
                         testing::Values(CodeCase{"4110", "345", "4110-345", "4110-000345"},
                                         CodeCase{"4110", "001002", "4110-001002", "4110-001002"},
                                         CodeCase{"", "41430000", "41430000", "41430000"},
                                         CodeCase{"4112", "", "4112-", "4112-000000"}));

TEST(ClassKinds, RentFarmConfidentialAndClientClasses)
{
    for (const char* code : {"4111", "4112", "4113", "4114"})
        EXPECT_TRUE(kvb::IsRentFarmClass(code)) << code;
    EXPECT_FALSE(kvb::IsRentFarmClass("4110"));
    EXPECT_TRUE(kvb::IsConfidentialClass("4610"));
    EXPECT_FALSE(kvb::IsConfidentialClass("4110"));
    EXPECT_TRUE(kvb::IsClientClass("4119"));
}

} // namespace
