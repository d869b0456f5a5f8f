// The clearing account's question of the daily closing, on an account whose totals may be empty.
#include "shell/day/dailyclosingchecks.h"
#include "tests/schema/schemadbfixture.h"
#include "tests/support/qstringprint.h"

#include <gtest/gtest.h>

namespace {

using DailyClosingChecks = kvbtest::SchemaDbTest;

TEST_F(DailyClosingChecks, TheClearingAccountsBalanceReadsAnEmptyTotalAsNought)
{
    const struct {
        platform::Variant credit, debit;
        const char* question;
    } cases[] = {
        {250.5, platform::Variant::Null(), "Le compte 41430000 présente un solde de 250,50 EUR.\r\nVoulez-vous clôturer malgré tout ?"},
        {platform::Variant::Null(), 12.25, "Le compte 41430000 présente un solde de -12,25 EUR.\r\nVoulez-vous clôturer malgré tout ?"},
        {platform::Variant::Null(), platform::Variant::Null(), ""},
        {100, 100, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.question);
        db.Execute("DELETE FROM CPT WHERE NCPT='41430000'");
        db.Execute("INSERT INTO CPT (CLASSE, NCPT, LIB, TYPE, CREDIT, DEBIT) VALUES ('', '41430000', 'ATTENTE', 0, ?, ?)",
                   {c.credit, c.debit});
        EXPECT_EQ(kvb::ClearingAccountQuestion(QStringLiteral("EUR")), QString::fromUtf8(c.question));
    }
}

} // namespace
