#include "core/bank/details/journalbank.h"
#include "tests/core/bankdetailsfixture.h"

namespace {

using JournalBankTest = kvbtest::BankDetailsTest;

TEST_F(JournalBankTest, TheBankDetailsOfTheAccountOfTheJournal)
{
    AddAccount("51200000", "", "BANQUE", "30006-00001-12345678901-89", "FR76 3000 6000 0112 3456 7890 189", "03");
    db.Execute("UPDATE CPT SET BQ_BANQUE='CREDIT AGRICOLE', BQ_AGENCE='PARIS', BQ_BIC='AGRIFRPP', BQ_FORMAT=1");
    for (const QString journal : {QStringLiteral("3"), QStringLiteral("03"), QStringLiteral(" 3 ")}) {
        const kvb::JlBankDetails details = kvb::GetJlBankDetails(journal);
        EXPECT_EQ(details.bank, "30006") << journal.toStdString();
        EXPECT_EQ(details.branch, "00001");
        EXPECT_EQ(details.account, "12345678901");
        EXPECT_EQ(details.key, "89");
        EXPECT_EQ(details.bankName, "CREDIT AGRICOLE");
        EXPECT_EQ(details.agency, "PARIS");
        EXPECT_EQ(details.iban, "FR76 3000 6000 0112 3456 7890 189");
        EXPECT_EQ(details.bic, "AGRIFRPP");
        EXPECT_EQ(details.format, 1);
    }
}

TEST_F(JournalBankTest, AJournalWithoutBankAccountHasEmptyDetails)
{
    AddAccount("51200000", "", "BANQUE", "30006-00001-12345678901-89", QString(), "03");
    for (const QString journal : {QStringLiteral("4"), QStringLiteral("30"), QString(), QStringLiteral("AB")}) {
        const kvb::JlBankDetails details = kvb::GetJlBankDetails(journal);
        EXPECT_EQ(details.bank, QString()) << journal.toStdString();
        EXPECT_EQ(details.key, QString());
        EXPECT_EQ(details.format, 0);
    }
}

TEST_F(JournalBankTest, CompleteWhenBankBranchAccountAndKeyAreFilled)
{
    AddAccount("51200000", "", "BANQUE 1", "30006-00001-12345678901-89", QString(), "01");
    AddAccount("51200001", "", "BANQUE 2", "30006-00001-12345678901-", "FR76 3000 6000 0112 3456 7890 189", "02");
    AddAccount("51200002", "", "BANQUE 3", "-00001-12345678901-89", QString(), "03");
    const struct {
        const char* journal;
        bool complete;
    } cases[] = {{"1", true}, {"2", false}, {"3", false}, {"4", false}};
    for (const auto& c : cases)
        EXPECT_EQ(kvb::IsJlBankComplete(QString::fromUtf8(c.journal)), c.complete) << c.journal;
}

} // namespace
