#include "core/records/prefs/prefs.h"
#include "shell/params/rentparams.h"
#include "tests/schema/schemadbfixture.h"

#include <gtest/gtest.h>

#include <QSet>

namespace rentparamstest {

TEST(RentParamsTest, FieldsLeftTakeTheirForm)
{
    const struct {
        const char* tag;
        const char* typed;
        const char* left;
    } cases[] = {
        {kvb::renttag::Rate, "5,5", "5,50"},
        {kvb::renttag::Rate, "", "0,00"},
        {kvb::renttag::Rate, "12.25", "12,25"},
        {kvb::renttag::Ics, "fr12 zzz 123456", "FR 12 ZZZ 123456"},
        {kvb::renttag::Ics, "FR12ZZZ123456", "FR 12 ZZZ 123456"},
        {kvb::renttag::Date, "pas une date", ""},
        {"", "as typed ", "as typed "},
    };
    for (const auto& c : cases)
        EXPECT_EQ(kvb::RentFieldLeft(QString::fromLatin1(c.tag), QString::fromUtf8(c.typed)), QString::fromUtf8(c.left))
            << c.tag << " " << c.typed;
}

TEST(RentParamsTest, TheRentLabelKeepsItsFirstTwentyNonBlankLines)
{
    QStringList lines;
    for (int line = 1; line <= 25; ++line)
        lines << QStringLiteral("Ligne %1").arg(line) << QStringLiteral("   ");
    QStringList expected = lines.filter(QStringLiteral("Ligne")).mid(0, 20);
    EXPECT_EQ(kvb::RentLabelLines(lines.join(QLatin1Char('\n'))), expected.join(QStringLiteral("\r\n")));
    EXPECT_EQ(kvb::RentLabelLines(QStringLiteral("LOYER\r\n\r\nPROVISIONS\n")), QStringLiteral("LOYER\r\nPROVISIONS"));
}

TEST(RentParamsTest, NoControlNorParameterTwice)
{
    QSet<QString> controls;
    QSet<int> prefs;
    for (const kvb::ParamField& field : kvb::RentParamFields()) {
        EXPECT_FALSE(controls.contains(QStringLiteral("%1/%2").arg(int(field.control)).arg(field.index))) << field.index;
        EXPECT_FALSE(prefs.contains(int(field.pref))) << int(field.pref);
        controls.insert(QStringLiteral("%1/%2").arg(int(field.control)).arg(field.index));
        prefs.insert(int(field.pref));
    }
}

class RentParamsDbTest : public kvbtest::SchemaDbTest {};

TEST_F(RentParamsDbTest, BuildingTypesBecomeTheListInItsOrder)
{
    db.Execute("DELETE * FROM CB_TYPEIMMEUBLE");
    db.Execute("INSERT INTO CB_TYPEIMMEUBLE (ORDRE, LIB) VALUES (1, 'MAISON')");
    db.Execute("INSERT INTO CB_TYPEIMMEUBLE (ORDRE, LIB) VALUES (2, 'APPARTEMENT')");
    db.Execute("INSERT INTO CB_TYPEIMMEUBLE (ORDRE, LIB) VALUES (3, 'GARAGE')");
    const QList<kvb::BuildingType> read = kvb::ReadBuildingTypes();
    ASSERT_EQ(read.size(), 3);
    EXPECT_EQ(read[1].lib, QStringLiteral("APPARTEMENT"));

    kvb::SaveBuildingTypes({{read[2].num, QStringLiteral("BOX")}, {0, QStringLiteral("BUREAU")}, {read[0].num, QStringLiteral("MAISON")}});
    const QList<kvb::BuildingType> saved = kvb::ReadBuildingTypes();
    ASSERT_EQ(saved.size(), 3);
    EXPECT_EQ(saved[0].num, read[2].num);
    EXPECT_EQ(saved[0].lib, QStringLiteral("BOX"));
    EXPECT_EQ(saved[1].lib, QStringLiteral("BUREAU"));
    EXPECT_EQ(saved[2].num, read[0].num);

    EXPECT_FALSE(kvb::BuildingTypeInUse(read[0].num));
    db.Execute("INSERT INTO LOT (NOLOT, TYPE) VALUES ('L1', ?)", {read[0].num});
    EXPECT_TRUE(kvb::BuildingTypeInUse(read[0].num));
}

} // namespace rentparamstest
