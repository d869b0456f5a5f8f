#include "core/records/prefs/prefs.h"
#include "core/settings/amountsettings.h"
#include "rents/data/chargerows.h"
#include "tests/rents/rentsdbfixture.h"

#include <gtest/gtest.h>

namespace {

using ChargeRows = kvbtest::RentsDbTest;

const QString cr = QStringLiteral("\r");

TEST_F(ChargeRows, DetailReadAndWrittenBackLosesOnlyMalformedAndZeroLines)
{
    struct Case {
        const char* what;
        QString detail;
        QString written;
    };
    const Case cases[] = {
        {"empty", "", ""},
        {"one line, amount rewritten", "OM\tORDURES\t120.5\t\t\t", "OM\tORDURES\t120,50\t\t\t"},
        {"a line short of a TAB is dropped", "OM\tORDURES\t120\t\t" + cr + "CL\tCONVENTION\t1200\t01/01/2026\t31/12/2026\t",
         "CL\tCONVENTION\t1 200,00\t01/01/2026\t31/12/2026\t"},
        {"a zero line is dropped", "TFL\tTAXE\t0\t\t\t" + cr + "RL\tREMB\t-15\t\t\t", "RL\tREMB\t-15,00\t\t\t"},
        {"empty lines and a final CR", cr + "OM\tA\t1\t\t\t" + cr + cr + "DG\tB\t2\t\t\t" + cr,
         "OM\tA\t1,00\t\t\t" + cr + "DG\tB\t2,00\t\t\t"},
        {"what follows the fifth TAB is ignored", "OM\tA\t3\t\t\tEXTRA\t", "OM\tA\t3,00\t\t\t"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(kvb::ChargeRowsDetail(kvb::ChargeRows(c.detail)), c.written) << c.what;
}

TEST_F(ChargeRows, TotalAddsTheAmounts)
{
    EXPECT_EQ(kvb::ChargeRowsTotal(kvb::ChargeRows("OM\tA\t10,10\t\t\t\rCL\tB\t-0.05\t\t\t")), 10.05);
    EXPECT_EQ(kvb::ChargeRowsTotal({}), 0);
}

TEST_F(ChargeRows, CellRules)
{
    struct Case {
        const char* what;
        int column;
        QString typed;
        bool accepted;
        QString kept;
    };
    const Case cases[] = {
        {"allowed code", kvb::ChargeCode, "TFL", true, "TFL"},
        {"deposit code", kvb::ChargeCode, "DG", true, "DG"},
        {"unknown code", kvb::ChargeCode, "XY", false, "XY"},
        {"largest amount", kvb::ChargeAmount, "99999,99", true, "99 999,99"},
        {"largest negative amount", kvb::ChargeAmount, "-99999,99", true, "-99 999,99"},
        {"amount too large", kvb::ChargeAmount, "100000", false, "100000"},
        {"amount under a cent", kvb::ChargeAmount, "0,004", true, ""},
        {"empty date", kvb::ChargeFrom, "  ", true, ""},
        {"date completed", kvb::ChargeTo, " 5/2 ", true, "05/02/2026"},
        {"not a date", kvb::ChargeFrom, "32/13", false, "32/13"},
    };
    for (const Case& c : cases) {
        QString text = c.typed;
        bool accepted = false;
        if (c.column == kvb::ChargeCode)
            accepted = kvb::ChargeCodeAllowed(text);
        else if (c.column == kvb::ChargeAmount)
            accepted = kvb::ChargeAmountCell(text);
        else
            accepted = kvb::ChargeDateCell(text);
        EXPECT_EQ(accepted, c.accepted) << c.what;
        EXPECT_EQ(text, c.kept) << c.what;
    }
}

} // namespace
