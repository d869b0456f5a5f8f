// A field's value as the lists read it: an empty field, Null, Empty or a blank text, reads as
// nothing or nought instead of stopping the run with error 94 or 13.
#include "core/records/recordset/fieldcolumns.h"
#include "core/records/tariff/tariffvariables.h"
#include "platform/vb/variant/conversions.h"
#include "tests/core/tariffdbfixture.h"
#include "tests/support/qstringprint.h"

#include <gtest/gtest.h>

namespace {

TEST(FieldValues, AnEmptyFieldReadsAsNothingOrNought)
{
    const struct {
        platform::Variant value;
        const char* text;
        double number;
    } cases[] = {
        {platform::Variant::Null(), "", 0},
        {platform::Variant(), "", 0},
        {platform::Variant(QString()), "", 0},
        {platform::Variant(QStringLiteral("   ")), "   ", 0},
        {platform::Variant(QStringLiteral("12,5")), "12,5", 12.5},
        {platform::Variant(-123.45), "-123,45", -123.45},
        {platform::Variant(qint32(7)), "7", 7},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(kvb::ValueText(c.value), QString::fromLatin1(c.text)) << c.text;
        EXPECT_DOUBLE_EQ(kvb::ValueNumber(c.value), c.number) << c.text;
    }
}

using TariffVariableValues = kvbtest::TariffDbTest;

TEST_F(TariffVariableValues, AVariableWithoutItsValueReadsEmpty)
{
    Variable("TVA", "0.2", "01/01/2014");
    db.Execute("INSERT INTO VARTAXE (NOMVAR, VALDATE) VALUES ('VIDE', #01/01/2014#)");
    EXPECT_EQ(kvb::GetVarTaxeValue(QStringLiteral("VIDE"), QStringLiteral("01/01/2022")), QString());
    EXPECT_EQ(kvb::GetVarTaxeValue(QStringLiteral("TVA"), QStringLiteral("01/01/2022")), QStringLiteral("0.2"));
}

} // namespace
