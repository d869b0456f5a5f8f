#include "core/places/birthcommune.h"
#include "core/places/sidedatabases.h"
#include "tests/support/temptree.h"

#include "platform/db/files/database.h"

namespace {

class BirthCommuneTest : public kvbtest::TempTreeTest {
protected:
    void SetUp() override
    {
        kvbtest::TempTreeTest::SetUp();
        QDir().mkpath(path(QStringLiteral("data/Anx")));
        births = platform::db::Database::Create(path(QStringLiteral("data/Anx/CommuNaiss.MDB")));
        births.Execute("CREATE TABLE COMMUNAISS (CODEINSEE TEXT(5), LIBCOMMU TEXT(50))");
        // The first pair gives the type the other braces convert to. VILLERS stands in two
        // departments, and the two BEAUMONT rows share their beginning within one.
        for (const auto& [code, name] : {std::pair{"2A004", "AJACCIO"}, {"2B033", "BASTIA"}, {"35288", "SAINT MALO"},
                                         {"44109", "NANTES"}, {"01004", "AMBERIEU EN BUGEY"},
                                         {"27056", "BEAUMONT LE ROGER"}, {"27057", "BEAUMONT LE HARENG"},
                                         {"76001", "VILLERS"}, {"14001", "VILLERS"}, {"63113", "L'ETANG"}})
            births.Execute("INSERT INTO COMMUNAISS (CODEINSEE, LIBCOMMU) VALUES (?, ?)", {QString::fromLatin1(code), QString::fromLatin1(name)});
        kvb::SetCommuNaissDb(births);
    }

    void TearDown() override
    {
        // Uninstalled before it is closed, so that the program is not left holding a database of a
        // tree about to go.
        kvb::SetCommuNaissDb({});
        // One test closes the database itself.
        if (births.IsOpen())
            births.Close();
        kvbtest::TempTreeTest::TearDown();
    }

    platform::db::Database births;
};

TEST_F(BirthCommuneTest, ACommuneIsFoundByItsNameWithinTheDepartment)
{
    QString commune = QStringLiteral("AJACCIO");
    EXPECT_EQ(kvb::GetCommuNaissInsee(QStringLiteral("2A"), commune), QStringLiteral("2A004"));
    commune = QStringLiteral("BASTIA");
    // BASTIA exists, but its code begins with 2B, not 2A.
    EXPECT_EQ(kvb::GetCommuNaissInsee(QStringLiteral("2A"), commune), QStringLiteral("???"));
    commune = QStringLiteral("ST-MALO");
    EXPECT_EQ(kvb::GetCommuNaissInsee(QString(), commune), QStringLiteral("35288"));
    EXPECT_EQ(commune, QStringLiteral("SAINT MALO"));
    commune = QStringLiteral("L'ÉTANG");
    // The accented letter becomes a blank, so the text no longer equals L'ETANG.
    EXPECT_EQ(kvb::GetCommuNaissInsee(QStringLiteral("63"), commune), QStringLiteral("???"));
    EXPECT_EQ(commune, QStringLiteral("L' TANG"));
}

TEST_F(BirthCommuneTest, TwoCommunesOfTheNameAnswerStars)
{
    QString commune = QStringLiteral("VILLERS");
    EXPECT_EQ(kvb::GetCommuNaissInsee(QString(), commune), QStringLiteral("***"));
    // The department settles it: of 76001 and 14001, only the second begins with 14.
    EXPECT_EQ(kvb::GetCommuNaissInsee(QStringLiteral("14"), commune), QStringLiteral("14001"));
}

TEST_F(BirthCommuneTest, APartialNameMatchingOneCommuneCompletesIt)
{
    QString commune = QStringLiteral("AMBERIEU");
    EXPECT_EQ(kvb::GetCommuNaissInsee(QStringLiteral("01"), commune), QStringLiteral("01004"));
    EXPECT_EQ(commune, QStringLiteral("AMBERIEU EN BUGEY"));
    commune = QStringLiteral("BEAUMONT  LE");
    // Both BEAUMONT rows begin this way, so nothing is completed; the double blank is still
    // reduced to one.
    EXPECT_EQ(kvb::GetCommuNaissInsee(QStringLiteral("27"), commune), QStringLiteral("???"));
    EXPECT_EQ(commune, QStringLiteral("BEAUMONT LE"));
    commune = QStringLiteral("NANT");
    // NANT begins NANTES alone and is still not completed, whereas AMBERIEU is a whole word of its
    // row.
    EXPECT_EQ(kvb::GetCommuNaissInsee(QStringLiteral("44"), commune), QStringLiteral("???"));
    EXPECT_EQ(commune, QStringLiteral("NANT"));
}

TEST_F(BirthCommuneTest, AClosedDatabaseAnswersZeroButStillNormalises)
{
    births.Close();
    QString commune = QStringLiteral("ST-MALO");
    EXPECT_EQ(kvb::GetCommuNaissInsee(QStringLiteral("35"), commune), QStringLiteral("0"));
    EXPECT_EQ(commune, QStringLiteral("SAINT MALO"));
}

} // namespace
