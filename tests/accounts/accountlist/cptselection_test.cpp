/*
 * Checks how the choices of an account selection turn into SQL and descriptive texts, without
 * opening a database. SetCptSelectionClause is tested through a table of expected filters, orders,
 * balance modes and descriptions, plus one test of the bound values. The period test calls the
 * date helpers with a fixed accounting date and reuses one choice object, so a field set for one
 * step stays set in the next.
 */
#include "accounts/accountlist/accountlistcriteria.h"
#include "accounts/accountlist/cptselection.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

using kvb::CptSelectionChoices;

struct ClauseCase {
    const char* name;
    CptSelectionChoices choices;
    const char* where;
    const char* order;
    const char* solde;
    const char* description;
};

CptSelectionChoices cscWith(const std::function<void(CptSelectionChoices&)>& change)
{
    CptSelectionChoices c;
    change(c);
    return c;
}

// The change is applied after the client defaults, so a case can override them, as
// BalanceSortDescending does with the sort.
CptSelectionChoices cscClients(const std::function<void(CptSelectionChoices&)>& change)
{
    return cscWith([&change](CptSelectionChoices& c) {
        c.generalAccounts = false;
        c.classItem = "4110 - Clients";
        c.sort = kvb::cptselectionsort::Nom;
        change(c);
    });
}

class SetClauseCases : public ::testing::TestWithParam<ClauseCase> {};

TEST_P(SetClauseCases, Outputs)
{
    const ClauseCase& test = GetParam();
    const kvb::CptSelectionClause clause = kvb::SetCptSelectionClause(test.choices);
    EXPECT_EQ(clause.lWhere, QString::fromUtf8(test.where));
    EXPECT_EQ(clause.lOrder, QString::fromUtf8(test.order));
    EXPECT_EQ(clause.lSolde, QString::fromUtf8(test.solde));
    EXPECT_EQ(clause.lWhereLib, QString::fromUtf8(test.description));
    // lWhere has the values written in, whereas where has a ? for each; the counts must agree or a
    // value would be left unbound.
    EXPECT_EQ(clause.where.count(u'?'), clause.values.size());
}

using namespace kvb::accountlistbalance;

// A general account range is padded to eight digits, so 411 to 411 covers 41100000 to 41199999,
// while a label range gets seven Z on its upper end. Balance limits stay out of the WHERE text and
// go to lSolde. A point or a comma serves as decimal sign: 1500.5 becomes 1 500,50 and 12,75 keeps
// its cents.
INSTANTIATE_TEST_SUITE_P(
    Cases, SetClauseCases,
    ::testing::Values(
        ClauseCase{"NoCriterion", CptSelectionChoices{}, "CLASSE=''", "ORDER BY NCPT ASC", "TOUS", "Tous"},
        ClauseCase{"GeneralRangePadded", cscWith([](auto& c) { c.range = true; c.from = "411"; c.to = "411"; }),
                   "CLASSE='' AND NCPT>='41100000' AND NCPT<='41199999'", "ORDER BY NCPT ASC", "TOUS",
                   "De \"411\" A \"411\""},
        ClauseCase{"AuxiliaryTitleRange", cscClients([](auto& c) { c.range = true; c.from = "DUP"; c.to = "DUR"; }),
                   "CLASSE='4110' AND LIB>='DUP' AND LIB<='DURZZZZZZZ'", "ORDER BY LIB ASC", "TOUS", "De \"DUP\" A \"DUR\""},
        ClauseCase{"DebitLessThan",
                   cscWith([](auto& c) { c.balance = Debiteurs; c.moreThan = false; c.amount = "1500.5"; }), "CLASSE=''",
                   "ORDER BY NCPT ASC", "DEB<=1 500,50", "Débiteurs de moins de 1 500,50"},
        ClauseCase{"ACommaKeepsTheCents", cscWith([](auto& c) { c.balance = Crediteurs; c.amount = "12,75"; }), "CLASSE=''",
                   "ORDER BY NCPT ASC", "CRE>=12,75", "Créditeurs de plus de 12,75"},
        ClauseCase{"ANegativeAmountWithBlanks",
                   cscWith([](auto& c) { c.balance = Debiteurs; c.moreThan = false; c.amount = "-1 234,56"; }), "CLASSE=''",
                   "ORDER BY NCPT ASC", "DEB<=-1 234,56", "Débiteurs de moins de -1 234,56"},
        ClauseCase{"LessThanOneUnit", cscWith([](auto& c) { c.balance = Crediteurs; c.amount = "0,5"; }), "CLASSE=''",
                   "ORDER BY NCPT ASC", "CRE>=0,50", "Créditeurs de plus de 0,50"},
        ClauseCase{"TrailingStarGoesToTheFront", cscWith([](auto& c) { c.particularRef = true; c.ref = "AB*"; }),
                   "CLASSE='' AND REF LIKE '*AB'", "ORDER BY NCPT ASC", "TOUS", "REF. = \"AB*\""},
        ClauseCase{"CrpcenAlone", cscWith([](auto& c) { c.crpcen = true; }), "CLASSE=''", "ORDER BY NCPT ASC", "TOUS",
                   "Soumis à CRPCEN - Tous"},
        ClauseCase{"BalanceSortDescending",
                   cscClients([](auto& c) {
                       c.sort = kvb::cptselectionsort::Solde;
                       c.descending = true;
                       c.balance = Soldes;
                       c.category = 3;
                       c.categoryText = "Vendeurs";
                   }),
                   "CLASSE='4110' AND NUMCAT=3", "ORDER BY (CREDIT-DEBIT) DESC", "SOLDES", "Soldés - Vendeurs"},
        ClauseCase{"SettledDepositNotClosed",
                   cscWith([](auto& c) {
                       c.generalAccounts = false;
                       c.classItem = "4119 - Consignations";
                       // The deposit boxes count when this is set. soldesNonClos then limits
                       // JFC_PAYS to A1* or F* and puts its own keyword in lSolde in place of
                       // TOUS.
                       c.newDepositPeriod = true;
                       c.soldesNonClos = true;
                   }),
                   "CLASSE='4119' AND ((JFC_PAYS LIKE 'A1*' OR JFC_PAYS LIKE 'F*'))", "ORDER BY NCPT ASC",
                   "CONSISOLDENONCLO", "Comptes soldés, mais DO non-clôturé"},
        ClauseCase{"MigratedAndNot",
                   cscWith([](auto& c) {
                       c.generalAccounts = false;
                       c.classItem = "4119 - Consignations";
                       c.newDepositPeriod = true;
                       // Ticking both boxes joins their conditions with OR inside one outer
                       // bracket. Without that bracket AND would bind first, and migrated accounts
                       // of other classes would be let in.
                       c.nonMigres = true;
                       c.migres = true;
                   }),
                   "CLASSE='4119' AND ((((JFC_PAYS NOT LIKE 'A1*' AND JFC_PAYS NOT LIKE 'F*') OR JFC_PAYS=NULL) AND "
                   "(NV_DO<>1 OR NV_DO=NULL)) OR (JFC_PAYS LIKE 'A1*' OR JFC_PAYS LIKE 'F*'))",
                   "ORDER BY NCPT ASC", "TOUS", "Comptes non migrés nouveau DO - Comptes migrés nouveau DO"},
        ClauseCase{"DepositBoxesOutsideThePeriodCountForNothing",
                   cscWith([](auto& c) {
                       c.generalAccounts = false;
                       c.classItem = "4119 - Consignations";
                       // The same box as in SettledDepositNotClosed, but newDepositPeriod keeps
                       // its default, so filter, mode and description show no trace of it.
                       c.soldesNonClos = true;
                   }),
                   "CLASSE='4119'", "ORDER BY NCPT ASC", "TOUS", "Tous"}),
    [](const ::testing::TestParamInfo<ClauseCase>& info) { return std::string(info.param.name); });

TEST(CptSelectionClause, TypedValuesAreBound)
{
    const kvb::CptSelectionClause clause = kvb::SetCptSelectionClause(cscClients([](auto& c) {
        c.range = true;
        c.from = "L'AN";
        c.particularRef = true;
        c.ref = "A[B*";
    }));
    // Three marks stand for class, lower bound and reference; no upper end was typed, so no LIB<=
    // appears.
    EXPECT_EQ(clause.where, "CLASSE=? AND LIB>=? AND REF LIKE ?");
    ASSERT_EQ(clause.values.size(), 3);
    EXPECT_EQ(clause.values[1], platform::Variant(QStringLiteral("L'AN")));
    // The trailing star moves to the front, and the typed bracket is wrapped as [[] so that LIKE
    // matches it literally.
    EXPECT_EQ(clause.values[2], platform::Variant(QStringLiteral("*A[[]B")));
}

TEST(CptSelectionPeriod, MonthsEndsAndTheReopeningDate)
{
    kvb::CptSelectionPeriodChoice choice;
    choice.option = 2;
    choice.onlyMonth = 2;
    // The year comes from the accounting date, and 2024 is a leap year, so February ends on the
    // 29th.
    kvb::CptSelectionPeriod period = kvb::CptSelectionDates(choice, "15/04/2024", "");
    EXPECT_EQ(period.from, "01/02/2024");
    EXPECT_EQ(period.to, "29/02/2024");
    // Option 3 has an end but no start: April gives an empty from and 30/04/2024.
    choice.option = 3;
    choice.endMonth = 4;
    period = kvb::CptSelectionDates(choice, "15/04/2024", "");
    EXPECT_EQ(period.from, "");
    EXPECT_EQ(period.to, "30/04/2024");
    choice.option = 1;
    choice.fromText = " 01/01/2024 ";
    choice.toText = "31/03/2024";
    // Typed dates are trimmed. A start equal to the reopening date is dropped, as here with
    // 01/01/2024; with 31/12/2023 below it is kept.
    period = kvb::CptSelectionDates(choice, "15/04/2024", "01/01/2024");
    EXPECT_EQ(period.from, "");
    EXPECT_EQ(period.to, "31/03/2024");
    period = kvb::CptSelectionDates(choice, "15/04/2024", "31/12/2023");
    EXPECT_EQ(period.from, "01/01/2024");

    // The answer is one date, or two separated by a tab with the later first. Counting back from
    // 15/04/2024, choice 0 spans the last three months, 1 runs from three months to a year back,
    // and 2 is the single date one year back.
    EXPECT_EQ(kvb::CptSelectionLastMovement(0, "", "15/04/2024", "x"), "15/04/2024\t15/01/2024");
    EXPECT_EQ(kvb::CptSelectionLastMovement(1, "", "15/04/2024", "x"), "15/01/2024\t15/04/2023");
    EXPECT_EQ(kvb::CptSelectionLastMovement(2, "", "15/04/2024", "x"), "15/04/2023");
    EXPECT_EQ(kvb::CptSelectionLastMovement(3, "01/02/2024", "15/04/2024", "x"), "01/02/2024");
    // With no choice made, the last argument comes back unchanged.
    EXPECT_EQ(kvb::CptSelectionLastMovement(-1, "", "15/04/2024", "x"), "x");
    EXPECT_EQ(kvb::CptSelectionMonths("15/04/2024"), QStringList({"Janvier", "Février", "Mars", "Avril"}));
}

} // namespace
