#include "core/text/addresses/communename.h"

#include <gtest/gtest.h>

namespace {

TEST(NormCommuneTest, KeepsTheCharactersOfTheDeclarationFiles)
{
    const struct {
        QString text;
        QString expected;
    } cases[] = {
        {QStringLiteral("ST-MALO"), QStringLiteral("SAINT MALO")},
        {QStringLiteral("  ST   ETIENNE "), QStringLiteral("SAINT  ETIENNE")},
        {QStringLiteral("STRASBOURG"), QStringLiteral("STRASBOURG")},
        {QStringLiteral("CHATEAU-D'OLONNE (LE)"), QStringLiteral("CHATEAU D'OLONNE (LE)")},
        {QStringLiteral("\u0152UILLY"), QStringLiteral("OEUILLY")},
        {QStringLiteral("SAINT-\u00c9TIENNE"), QStringLiteral("SAINT TIENNE")},
        {QStringLiteral("Paris 08"), QStringLiteral("P   08")},
        {QStringLiteral("A--B"), QStringLiteral("A B")},
        {QStringLiteral("A----B"), QStringLiteral("A  B")},
        {QString(), QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(kvb::NormCommune(c.text), c.expected);
    }
}

} // namespace
