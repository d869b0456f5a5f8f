#include "core/text/addresses/streetnumber.h"

#include <gtest/gtest.h>

namespace {

TEST(SplitStreetNumTest, TheLeadingNumberIsCutFromTheStreet)
{
    const struct {
        QString line;
        QString number;
        QString street;
    } cases[] = {
        {QStringLiteral("12 BIS RUE DES LILAS"), QStringLiteral("12BIS"), QStringLiteral("RUE DES LILAS")},
        {QStringLiteral("3 ter, chemin vert"), QStringLiteral("3ter"), QStringLiteral(", chemin vert")},
        {QStringLiteral("3, chemin vert"), QStringLiteral("3"), QStringLiteral("chemin vert")},
        {QStringLiteral("7.place du Marché"), QStringLiteral("7"), QStringLiteral("place du Marché")},
        {QStringLiteral("12B AVENUE FOCH"), QStringLiteral("12B"), QStringLiteral("AVENUE FOCH")},
        {QStringLiteral("45"), QStringLiteral("45"), QStringLiteral("45")},
        {QStringLiteral("RUE DES LILAS"), QString(), QStringLiteral("RUE DES LILAS")},
        {QStringLiteral(" LIEU-DIT LES 3 CHENES "), QString(), QStringLiteral("LIEU-DIT LES 3 CHENES")},
        {QStringLiteral("0 RUE NULLE"), QString(), QStringLiteral("0 RUE NULLE")},
        {QString(), QString(), QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line.toStdString());
        QString street = QStringLiteral("old");
        QString number = QStringLiteral("old");
        kvb::SplitStreetNum(c.line, street, number);
        EXPECT_EQ(number, c.number);
        EXPECT_EQ(street, c.street);
    }
}

TEST(SplitStreetNumSuffixTest, LettersAfterTheNumberAreItsSuffix)
{
    const struct {
        QString line;
        QString number;
        QString suffix;
        QString street;
    } cases[] = {
        {QStringLiteral("12B AVENUE FOCH"), QStringLiteral("12"), QStringLiteral("B"), QStringLiteral("AVENUE FOCH")},
        {QStringLiteral("4 BIS RUE HAUTE"), QStringLiteral("4"), QStringLiteral("BIS"), QStringLiteral("RUE HAUTE")},
        {QStringLiteral("4BIS RUE HAUTE"), QStringLiteral("4"), QStringLiteral("BIS"), QStringLiteral("RUE HAUTE")},
        {QStringLiteral("18 RUE BASSE"), QStringLiteral("18"), QString(), QStringLiteral("RUE BASSE")},
        {QStringLiteral("RUE BASSE"), QString(), QString(), QStringLiteral("RUE BASSE")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line.toStdString());
        QString street;
        QString number;
        QString suffix = QStringLiteral("old");
        kvb::SplitStreetNumSuffix(c.line, street, number, suffix);
        EXPECT_EQ(number, c.number);
        EXPECT_EQ(suffix, c.suffix);
        EXPECT_EQ(street, c.street);
    }
}

} // namespace
