/*
 * Checks how account list criteria become a plan, that is, queries with bound values, a readable
 * condition and a title. The table cases start from alcBase, change a few fields through alcWith
 * and compare condition and title character for character. Separate tests cover reference choices,
 * which can yield several queries, and the caption and reference-splitting helpers. No database is
 * opened, so the SQL is checked as text and not run.
 */
#include "accounts/accountlist/accountlistcriteria.h"

#include <gtest/gtest.h>

namespace {

using kvb::AccountListCriteria;

// The name becomes part of the gtest name, so it must be unique and hold just letters, digits or
// underscores. The expected texts are decoded as UTF-8 so that accents match.
struct PlanCase {
    const char* name;
    AccountListCriteria criteria;
    const char* condition;
    const char* title;
};

AccountListCriteria alcBase()
{
    AccountListCriteria c;
    c.classCode = "4110";
    return c;
}

AccountListCriteria alcWith(const std::function<void(AccountListCriteria&)>& change)
{
    AccountListCriteria c = alcBase();
    change(c);
    return c;
}

class AccountListPlanCases : public ::testing::TestWithParam<PlanCase> {};

TEST_P(AccountListPlanCases, ConditionAndTitle)
{
    const PlanCase& test = GetParam();
    const kvb::AccountListPlan plan = kvb::PlanAccountList(test.criteria, QString(), QString());
    EXPECT_EQ(plan.condition, QString::fromUtf8(test.condition));
    EXPECT_EQ(plan.title, QString::fromUtf8(test.title));
    ASSERT_EQ(plan.queries.size(), 1);
    // The condition shows quoted literals, but the SQL must hold no quote at all: typed values
    // travel as parameters, so the quote in L'AN cannot end a string early.
    EXPECT_FALSE(plan.queries[0].sql.contains(u'\'')) << plan.queries[0].sql.toStdString();
}

using namespace kvb::accountlistbalance;

// Balances are tested as CREDIT-DEBIT, so debtors are negative and their comparison turns round: a
// debit of 150 gives -150 and passes <-100 for "more than 100", while 50 gives -50 and passes
// >-100 for "less than".
INSTANTIATE_TEST_SUITE_P(
    Cases, AccountListPlanCases,
    ::testing::Values(
        PlanCase{"Everything", alcBase(), "CLASSE='4110' ORDER BY LIB ASC", "Tous"},
        PlanCase{"DebitMoreThan", alcWith([](auto& c) { c.balance = Debiteurs; c.amount = "100"; }),
                 "CLASSE='4110' AND CREDIT-DEBIT<0 AND CREDIT-DEBIT<-100 ORDER BY LIB ASC", "Débiteurs de plus de 100,00"},
        PlanCase{"DebitLessThan", alcWith([](auto& c) { c.balance = Debiteurs; c.amount = "100"; c.moreThan = false; }),
                 "CLASSE='4110' AND CREDIT-DEBIT<0 AND CREDIT-DEBIT>-100 ORDER BY LIB ASC", "Débiteurs de moins de 100,00"},
        PlanCase{"CreditLessThan", alcWith([](auto& c) { c.balance = Crediteurs; c.amount = "100"; c.moreThan = false; }),
                 "CLASSE='4110' AND CREDIT-DEBIT>0 AND CREDIT-DEBIT<100 ORDER BY LIB ASC", "Créditeurs de moins de 100,00"},
        PlanCase{"CreditNoAmount", alcWith([](auto& c) { c.balance = Crediteurs; }),
                 "CLASSE='4110' AND CREDIT-DEBIT>0 AND CREDIT-DEBIT>0 ORDER BY LIB ASC", "Créditeurs "},
        PlanCase{"Settled", alcWith([](auto& c) { c.balance = Soldes; c.byNumber = true; c.descending = true; }),
                 "CLASSE='4110' AND DEBIT=CREDIT ORDER BY NCPT DESC", "Soldés"},
        PlanCase{"NotSettled", alcWith([](auto& c) { c.balance = NonSoldes; }),
                 "CLASSE='4110' AND DEBIT<>CREDIT ORDER BY LIB ASC", "Non soldés"},
        PlanCase{"TrailingStarMovesToTheFront",
                 alcWith([](auto& c) { c.refMode = kvb::accountlistref::Particuliere; c.ref = " AB* "; }),
                 "CLASSE='4110' AND REF LIKE '**AB*' ORDER BY LIB ASC", "REF. = \"AB*\""},
        PlanCase{"RangeLeadsTheTitle",
                 alcWith([](auto& c) {
                     // The choice is one above the level in the condition, so 2 gives RELANCE=1.
                     // Range ends are trimmed and the upper one gets seven Z, which keeps a name
                     // such as MARTIN inside a range ending at MA.
                     c.relance = 2;
                     c.relanceText = "Relance niveau 1";
                     c.range = true;
                     c.from = " DU ";
                     c.to = "MA";
                 }),
                 "CLASSE='4110' AND RELANCE=1  AND LIB>='DU' AND LIB<='MAZZZZZZZ' ORDER BY LIB ASC",
                 "De \"DU\" A \"MA\" - Relance niveau 1"},
        PlanCase{"CategoryAndDates",
                 alcWith([](auto& c) {
                     // Unlike relance, the category is used unshifted: 0 gives NUMCAT=0.
                     c.category = 0;
                     c.categoryText = "Ordinaire";
                     // The two dates reach the title but not the condition; the search takes them
                     // as separate filters.
                     c.lastEntryBefore = "01/03/2024";
                     c.feesSettledBefore = "01/02/2024";
                 }),
                 "CLASSE='4110' AND NUMCAT=0 ORDER BY LIB ASC",
                 "Ordinaire - Dern. Mvt 01/03/2024 - Taxes terminées 01/02/2024"},
        PlanCase{"AQuoteInTheRangeStaysAValue", alcWith([](auto& c) { c.range = true; c.from = "L'AN"; }),
                 "CLASSE='4110' AND LIB>='L''AN' ORDER BY LIB ASC", "De \"L'AN\""}),
    [](const ::testing::TestParamInfo<PlanCase>& info) { return std::string(info.param.name); });

TEST(AccountListPlan, EachChosenReferenceHasItsQueryInListOrder)
{
    AccountListCriteria c = alcBase();
    c.refMode = kvb::accountlistref::Notaire;
    c.refItems = {"AB", "CD"};
    kvb::AccountListPlan plan = kvb::PlanAccountList(c, "AB/CD", "XY");
    ASSERT_EQ(plan.queries.size(), 2);
    EXPECT_EQ(plan.queries[0].parameters[0], platform::Variant("AB/*"));
    EXPECT_EQ(plan.queries[1].parameters[0], platform::Variant("CD/*"));
    EXPECT_EQ(plan.title, "REF. = \"AB\" \"CD\" ");
    // Without clerk references the account reference is the notary's alone.
    plan = kvb::PlanAccountList(c, "AB/CD", "");
    EXPECT_EQ(plan.queries[0].parameters[0], platform::Variant("AB"));
    c.refMode = kvb::accountlistref::Clerc;
    c.refItems = {"X[Y"};
    plan = kvb::PlanAccountList(c, "AB", "X[Y");
    EXPECT_EQ(plan.queries[0].parameters[0], platform::Variant("*/X[[]Y"));
    // No reference chosen: the one query without a reference.
    c.refItems.clear();
    plan = kvb::PlanAccountList(c, "AB", "XY");
    ASSERT_EQ(plan.queries.size(), 1);
    EXPECT_FALSE(plan.queries[0].sql.contains("REF"));
}

TEST(AccountListPlan, CaptionCountsTheAccounts)
{
    EXPECT_EQ(kvb::AccountListCaption("Tous", 12), "Tous :  12 comptes");
    EXPECT_EQ(kvb::AccountListCaption("Tous", 1), "Tous :  1 compte");
    EXPECT_EQ(kvb::AccountListCaption("Tous - Aucun compte trouvé", 0), "Tous - Aucun compte trouvé");
    // Blank items are dropped, here the space in the middle and the empty end after the last
    // slash.
    EXPECT_EQ(kvb::AccountListRefItems("AB/ /CD/"), QStringList({"AB", "CD"}));
}

} // namespace
