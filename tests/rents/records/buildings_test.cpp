// A building's lots with their place and owner texts, and the replacement of a duplicate building
// in all its lots.
#include "rents/records/buildings.h"
#include "tests/rents/rentsdbfixture.h"

#include "tests/support/qstringprint.h"

#include <gtest/gtest.h>

namespace {

class BuildingsTest : public kvbtest::RentsDbTest {};

// Position, street with number, and locality are joined by " - ", and empty leading parts bring no
// separator. In the last case the street loses its leading space but keeps the trailing one, and
// the separator stays although the locality is empty.
TEST(BuildingTexts, ALotsPlaceJoinsWhatIsWritten)
{
    struct PlaceCase {
        QStringList texts; // position, street, number, locality
        const char* text;
    } cases[] = {
        {{"A 2", "rue des Lilas", "12", "NANTES"}, "A 2 - rue des Lilas 12 - NANTES"},
        {{"", "rue des Lilas", "12", "NANTES"}, "rue des Lilas 12 - NANTES"},
        {{"", "", "", "NANTES"}, "NANTES"},
        {{"", "", "", ""}, ""},
        {{"B", " rue Neuve ", "", ""}, "B - rue Neuve  - "},
    };
    for (const PlaceCase& c : cases)
        EXPECT_EQ(kvb::LotPlaceText(c.texts[0], c.texts[1], c.texts[2], c.texts[3]), QString::fromUtf8(c.text)) << c.text;
    // Here the parts are trimmed, empty ones are skipped and the rest are joined by single spaces.
    EXPECT_EQ(kvb::LotPosition(" A ", "", "2", "porte 3"), "A 2 porte 3");
    EXPECT_EQ(kvb::LotPosition("", "", "", ""), "");
    EXPECT_EQ(kvb::RentAccountText("4112", "000001", "DUPONT"), "4112-000001 DUPONT");
    EXPECT_EQ(kvb::RentAccountText("", "", ""), "");
}

// Lot 00002 is added first but expected second, so the order is by lot number and not by
// insertion. The lot of the other building must not appear.
TEST_F(BuildingsTest, ABuildingListsItsLotsWithPlaceAndOwner)
{
    owner = addAccount("4112", "000001", "DUPONT JEAN");
    const qint32 building = addBuilding("00001", "RUE DES LILAS");
    const qint32 other = addBuilding("00002", "AVENUE FOCH");
    addLot(building, "00002", 0, platform::Variant::Null());
    const qint32 first = addLot(building, "00001", 0, platform::Variant::Null());
    addLot(other, "00003", 0, platform::Variant::Null());
    // NUMPROP=0 stands for no owner and must give an empty text; the entrance "A" becomes the
    // position at the head of the place.
    db.Execute("UPDATE LOT SET ENTREE='A', NUMPROP=0 WHERE NOLOT='00002'");
    const QList<kvb::BuildingLot> lots = kvb::ReadBuildingLots(db, building);
    ASSERT_EQ(lots.size(), 2);
    EXPECT_EQ(lots[0].num, first);
    EXPECT_EQ(lots[0].place, "RUE DES LILAS 12 - LYON");
    EXPECT_EQ(lots[0].owner, "4112-000001 DUPONT JEAN");
    EXPECT_EQ(lots[1].place, "A - RUE DES LILAS 12 - LYON");
    EXPECT_EQ(lots[1].owner, "") << "a lot without owner";
}

// The result counts the lots moved, here 2. The kept building starts with none, so its 2 lots
// afterwards are exactly those of the duplicate, and the third building keeps its own.
TEST_F(BuildingsTest, AReplacementMovesEveryLotOfTheBuilding)
{
    const qint32 duplicate = addBuilding("00001", "RUE DES LILAS");
    const qint32 kept = addBuilding("00002", "RUE DES LILAS");
    const qint32 other = addBuilding("00003", "AVENUE FOCH");
    addLot(duplicate, "00001", 0, platform::Variant::Null());
    addLot(duplicate, "00002", 0, platform::Variant::Null());
    addLot(other, "00003", 0, platform::Variant::Null());
    // The lookup returns a list, so more than one building may share a number.
    EXPECT_EQ(kvb::FindBuildingsByNumber(db, "00002"), QList<qint32>{kept});
    EXPECT_EQ(kvb::ReplaceBuildingInLots(db, duplicate, kept), 2);
    EXPECT_TRUE(kvb::ReadBuildingLots(db, duplicate).isEmpty());
    EXPECT_EQ(kvb::ReadBuildingLots(db, kept).size(), 2);
    EXPECT_EQ(kvb::ReadBuildingLots(db, other).size(), 1);
}

} // namespace
