// The salutation field of a letter-cheque layout: finding it and moving it.
#include "payments/layouts/civilityfield.h"
#include "payments/layouts/layoutfile.h"
#include "tests/payments/layouts/layoutfixture.h"

namespace {

using kvbtest::LayoutFixture;

class CivilityFieldTest : public LayoutFixture {
protected:
    QString layout() const { return kvb::LayoutPath(QStringLiteral("L05.TXT")); }
    const QDateTime at{QDate(2024, 3, 15), QTime(10, 0, 0)};
};

TEST_F(CivilityFieldTest, FindsTheLastSalutationFieldAfterTxt)
{
    EXPECT_EQ(kvb::GetCiviliteLigneColonne(layout()), QString()) << "no file";
    placeLayout(QStringLiteral("L05.TXT"), QStringLiteral("L05.TXT"));
    EXPECT_EQ(kvb::GetCiviliteLigneColonne(layout()), QStringLiteral("1,51"));
    makeFile(QStringLiteral("data/LCR/L05.TXT"), "NL=3\r\nTXT\r\nrien\r\n");
    EXPECT_EQ(kvb::GetCiviliteLigneColonne(layout()), QStringLiteral("0,0"));
}

TEST_F(CivilityFieldTest, MovesTheFieldAndKeepsADatedCopy)
{
    placeLayout(QStringLiteral("L05.TXT"), QStringLiteral("L05.TXT"));
    ASSERT_TRUE(kvb::PutCiviliteLigneColonne(layout(), 5, 40, at));
    EXPECT_EQ(kvb::GetCiviliteLigneColonne(layout()), QStringLiteral("5,40"));
    EXPECT_EQ(fileBytes(QStringLiteral("data/LCR/L05-20240315-100000.TXT")), source(QStringLiteral("L05.TXT")));
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("data/LCR/L05-NEW.TXT"))));
    // Line 5 counts the comment of the text part; the layout's fourth printed line.
    const QStringList lines = kvb::ReadLayoutFile(layout()).textLines;
    EXPECT_FALSE(lines[0].contains(QLatin1Char('C'))) << "the old field is blanked";
    EXPECT_EQ(lines[3].mid(39, 30), QStringLiteral("$CIVILITE                    $"));
}

TEST_F(CivilityFieldTest, AnOccupiedPlaceLeavesTheLayoutAsItWas)
{
    placeLayout(QStringLiteral("L05.TXT"), QStringLiteral("L05.TXT"));
    for (const auto& [line, column] : {std::pair{2, 1}, std::pair{1, 20}, std::pair{3, 60}}) {
        EXPECT_FALSE(kvb::PutCiviliteLigneColonne(layout(), line, column, at)) << line << "," << column;
        EXPECT_EQ(fileBytes(QStringLiteral("data/LCR/L05.TXT")), source(QStringLiteral("L05.TXT")));
        EXPECT_FALSE(QFile::exists(path(QStringLiteral("data/LCR/L05-20240315-100000.TXT"))));
    }
}

} // namespace
