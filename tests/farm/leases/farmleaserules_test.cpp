// The rules of a farm lease's typed fields: lease numbers, dates, due dates and the months and
// days they build, splits by periodicity, amounts, percentages, index, land-tax month.
#include "farm/leases/farmleaserules.h"
#include "tests/farm/farmdbfixture.h"
#include "tests/support/qstringprint.h"

#include <gtest/gtest.h>

namespace {

using kvb::farm::FieldCheck;
using kvbtest::FarmDbTest;

class FarmLeaseRulesTest : public FarmDbTest {};

// One typed text and the three parts of the FieldCheck it must give: whether it is accepted, the
// text put back in the field, and the message.
struct RuleCase {
    const char* typed;
    bool valid;
    const char* text;
    const char* message;
};

// Compares all three parts and prints the typed text on failure, since the cases run in loops. The
// texts are read as UTF-8 because the messages have accents.
void expectCase(const FieldCheck& check, const RuleCase& c)
{
    EXPECT_EQ(check.valid, c.valid) << c.typed;
    EXPECT_EQ(check.text, QString::fromUtf8(c.text)) << c.typed;
    EXPECT_EQ(check.message, QString::fromUtf8(c.message)) << c.typed;
}

TEST_F(FarmLeaseRulesTest, LeaseNumbers)
{
    EXPECT_EQ(kvb::farm::NextFarmLeaseNumber(db), "00001") << "no lease yet";
    const qint32 taken = addLease("00041B");
    // The lower number is added last, so the next number, 00042, must come from the highest one
    // and not from the latest lease. The letter of 00041B is ignored for this.
    addLease("00007");
    // An empty field or "*" asks for the next number. Other entries are padded to five digits with
    // the letter kept after them, and six digits lose the first. A number already taken is refused
    // but still comes back padded.
    const RuleCase cases[] = {
        {"", true, "00042", ""},
        {"*", true, "00042", ""},
        {"345", true, "00345", ""},
        {"345B", true, "00345B", ""},
        {"123456", true, "23456", ""},
        {"7", false, "00007", "Ce numéro de fiche est déjà utilisé !"},
    };
    for (const RuleCase& c : cases)
        expectCase(kvb::farm::CheckFarmLeaseNumber(db, c.typed, 0, true), c);
    // "41B" is padded to 00041B before the search. The lease's own number is excused only when the
    // last argument says the lease is not new.
    EXPECT_TRUE(kvb::farm::CheckFarmLeaseNumber(db, "41B", taken, false).valid) << "the lease keeps its own number";
    EXPECT_FALSE(kvb::farm::CheckFarmLeaseNumber(db, "41B", taken, true).valid) << "a new lease never takes it";
}

TEST_F(FarmLeaseRulesTest, Dates)
{
    // The day comes before the month, and a date typed without a year takes 2026 here. An invalid
    // date empties the field.
    const RuleCase full[] = {
        {"", true, "", ""},
        {"3/4", true, "03/04/2026", ""},
        {"31/02/2026", false, "", "Date invalide !"},
    };
    for (const RuleCase& c : full)
        expectCase(kvb::farm::CheckFarmDate(c.typed), c);
    const RuleCase months[] = {
        {"", true, "", ""},
        {"04/2026", true, "04/2026", ""},
        {"13/2026", false, "", "Date invalide !"},
    };
    for (const RuleCase& c : months)
        expectCase(kvb::farm::CheckFarmMonthDate(c.typed), c);
}

TEST_F(FarmLeaseRulesTest, DueDatesAndTheMonthsAndDaysTheyBuild)
{
    const char* refusal = "L'échéance n'est pas correcte !\nSaisir le mois 'MM' ou le jour suivi du mois 'JJ/MM' !";
    // Two digits are required for both day and month, so "3" and "1/03" are refused. 29/02 is
    // refused like 31/04, as a due date names no year. Unlike an invalid date, a refused entry
    // stays in the field.
    const RuleCase cases[] = {
        {"03", true, "03", ""},
        {"01/03", true, "01/03", ""},
        {"15/03", true, "15/03", ""},
        {"3", false, "3", refusal},
        {"13", false, "13", refusal},
        {"31/04", false, "31/04", refusal},
        {"29/02", false, "29/02", refusal},
        {"1/03", false, "1/03", refusal},
    };
    for (const RuleCase& c : cases)
        expectCase(kvb::farm::CheckDueDate(c.typed), c);
    // The months and the days go into two parallel lists. "09" has no day, so a blank holds its
    // place after the slash and 15 stays matched with March.
    const kvb::farm::InvoicingDays days = kvb::farm::BuildInvoicingDays({"15/03", "09"});
    EXPECT_EQ(days.moisFact, "03/09");
    EXPECT_EQ(days.joursFact, "15/ ");
}

TEST_F(FarmLeaseRulesTest, SplitsByPeriodicity)
{
    struct SplitCase {
        int perfact;
        bool particular;
        const char* typed;
        bool valid;
        const char* text;
        const char* message;
    };
    // Here perfact 1, 2 and 3 call for two, three and four fractions. They are found even without
    // separators, as in "1/43/4". The count is checked before the sum: two quarters with perfact 3
    // get the message about the count, with blanks for the two missing places. Three thirds pass
    // as 1 despite rounding. Without a particular split, the text is simply cleared.
    const SplitCase cases[] = {
        {3, false, "1/4 - 3/4", true, "", ""},
        {1, true, "1/4 - 3/4", true, "1/4 - 3/4", ""},
        {1, true, "1/43/4", true, "1/4 - 3/4", ""},
        {3, true, "1/4 - 1/4 - 1/4 - 1/4", true, "1/4 - 1/4 - 1/4 - 1/4", ""},
        {2, true, "1/3 1/3 1/3", true, "1/3 - 1/3 - 1/3", ""},
        {3, true, "1/4 - 1/4", false, "    -     - 1/4 - 1/4",
         "Il doit y avoir autant de fractions que d'échéances.\nSaisir par exemple : '1/6 - 1/6 - 1/3 - 1/3'"},
        {1, true, "1/4 - 1/4", false, "1/4 - 1/4",
         "Le total des fractions est égal à 0,50 au lieu d'être égal à 1 !\nSaisir par exemple : '1/4 - 3/4'"},
        {2, true, "1/4 - 1/4 - 1/4", false, "1/4 - 1/4 - 1/4",
         "Le total des fractions est égal à 0,75 au lieu d'être égal à 1 !\nSaisir par exemple : '1/4 - 1/4 - 1/2'"},
    };
    for (const SplitCase& c : cases) {
        const FieldCheck check = kvb::farm::CheckFraction(c.typed, c.perfact, c.particular);
        expectCase(check, {c.typed, c.valid, c.text, c.message});
    }
}

TEST_F(FarmLeaseRulesTest, AmountsQuantitiesAndPercentages)
{
    // An adjustment may be negative, but it must amount to something: -0,02 passes, while 0 and
    // 0,01 are refused.
    const RuleCase adjustments[] = {
        {"", true, "", ""},
        {"1234,5", true, "1 234,50", ""},
        {"-0,02", true, "-0,02", ""},
        {"0,01", false, "", "Valeur incorrecte !"},
        {"0", false, "", "Valeur incorrecte !"},
    };
    for (const RuleCase& c : adjustments)
        expectCase(kvb::farm::CheckAdjustmentAmount(c.typed), c);
    // A rent may be typed with a point or a comma, but not below zero.
    const RuleCase amounts[] = {
        {"", true, "", ""},
        {"850.5", true, "850,50", ""},
        {"-5", false, "", "Valeur incorrecte !"},
    };
    for (const RuleCase& c : amounts)
        expectCase(kvb::farm::CheckRentAmount(c.typed, false), c);
    // The second argument, true, asks for a quantity: up to four decimals are kept, so 12,34567
    // gives 12,3457, and at least two are shown.
    const RuleCase quantities[] = {
        {"12,34567", true, "12,3457", ""},
        {"12", true, "12,00", ""},
        {"0,01", false, "", "Valeur incorrecte !"},
    };
    for (const RuleCase& c : quantities)
        expectCase(kvb::farm::CheckRentAmount(c.typed, true), c);
    // Zero is outside the range and 100 is inside it; an empty field is accepted as no percentage.
    const RuleCase percentages[] = {
        {"", true, "", ""},
        {"100", true, "100,00", ""},
        {"12,5", true, "12,50", ""},
        {"0", false, "", "Pourcentage invalide !"},
        {"100,01", false, "", "Pourcentage invalide !"},
    };
    for (const RuleCase& c : percentages)
        expectCase(kvb::farm::CheckPercentage(c.typed), c);
}

TEST_F(FarmLeaseRulesTest, IndexAndConversionPeriod)
{
    // Both sides of the slash are checked: 5 is too high before it and 1899 too early after it.
    // The refused text stays in the field.
    const RuleCase indices[] = {
        {"", true, "", ""},
        {"2/2015", true, "2/2015", ""},
        {"5/2015", false, "5/2015", "Indice invalide !"},
        {"2-2015", false, "2-2015", "Indice invalide !"},
        {"1/1899", false, "1/1899", "Indice invalide !"},
    };
    for (const RuleCase& c : indices)
        expectCase(kvb::farm::CheckRentIndex(c.typed), c);
    // The month needs two digits, so "3/2001" is refused. 03/1999 is accepted, but the same month
    // of 1998 is too early.
    const RuleCase periods[] = {
        {"", true, "", ""},
        {"03/1999", true, "03/1999", ""},
        {"03/1998", false, "03/1998", "Période de conversion invalide !"},
        {"13/2001", false, "13/2001", "Période de conversion invalide !"},
        {"3/2001", false, "3/2001", "Période de conversion invalide !"},
    };
    for (const RuleCase& c : periods)
        expectCase(kvb::farm::CheckConversionPeriod(c.typed), c);
}

TEST_F(FarmLeaseRulesTest, TheYearlyLandTaxMonthIsOneOfTheInvoicingMonths)
{
    struct MonthCase {
        bool yearly;
        int perfact;
        const char* moisFact;
        const char* typed;
        bool valid;
        const char* text;
    };
    // When the tax is not yearly, the month is dropped without a message. Otherwise "9" is padded
    // to "09" and looked up in 03/09. With perfact 3, 11 passes although only 02 is listed, but 13
    // is still refused.
    const MonthCase cases[] = {
        {false, 1, "03/09", "03", true, ""},
        {true, 1, "03/09", "9", true, "09"},
        {true, 1, "03/09", "04", false, ""},
        {true, 3, "02", "11", true, "11"},
        {true, 3, "02", "13", false, ""},
    };
    for (const MonthCase& c : cases) {
        const FieldCheck check = kvb::farm::CheckLandTaxMonth(c.typed, c.yearly, c.perfact, c.moisFact);
        expectCase(check, {c.typed, c.valid, c.text, c.valid ? "" : "Mois invalide !"});
    }
}

} // namespace
