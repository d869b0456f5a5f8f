// The land-tax and parcel rows of a lease: the limits of a land-tax value, "*" in a parcel cell,
// the parcel totals and the land-tax rows rebuilt from the parcels.
#include "farm/leases/farmleasegrids.h"
#include "tests/support/qstringprint.h"

#include <gtest/gtest.h>

namespace {

using kvb::farm::LandTaxColumn;

TEST(FarmLeaseGridsTest, LandTaxValuesStayWithinTheirLimits)
{
    struct Case {
        LandTaxColumn column;
        double value;
        const char* refusal;
    };
    // An empty refusal means the value is accepted. The limits themselves still pass: 999999.99
    // and 100 are accepted, while 1000000 and 100.5 are refused.
    const Case cases[] = {
        {LandTaxColumn::Revenu, 999999.99, ""},
        {LandTaxColumn::Revenu, 1000000, "Le montant ne peut pas dépasser 999,999.99 !"},
        {LandTaxColumn::Revenu, -1, "Cette valeur ne peut pas être négative !"},
        {LandTaxColumn::Rememb, 99999.99, ""},
        {LandTaxColumn::Assain, 100000, "Le nombre d'hectares ne peut pas dépasser 99,999.99 !"},
        {LandTaxColumn::PartCom, 100, ""},
        {LandTaxColumn::PartGemapi, 100.5, "Le pourcentage ne peut pas dépasser 100 % !"},
        {LandTaxColumn::PartCha, 0, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(kvb::farm::LandTaxValueRefusal(c.column, c.value), QString::fromUtf8(c.refusal)) << int(c.column) << " " << c.value;
}

TEST(FarmLeaseGridsTest, AStarCopiesTheParcelCellAbove)
{
    // The second argument is the cell above. Spaces around the star are ignored, and on the first
    // row, with nothing above, the star becomes an empty text instead of staying in the cell.
    EXPECT_EQ(kvb::farm::ParcelCellText("*", "LES PRES"), "LES PRES");
    EXPECT_EQ(kvb::farm::ParcelCellText(" * ", ""), "") << "on the first row";
    EXPECT_EQ(kvb::farm::ParcelCellText("B", "A"), "B");
}

TEST(FarmLeaseGridsTest, ParcelTotals)
{
    // The values go by position: the surface is fifth, the revenu seventh, and rememb and assain
    // close the row. Parcels of different communes are added together.
    const kvb::farm::ParcelTotals totals = kvb::farm::SumParcels({{1, "A", "1", "", 150, "", 600, 0, 1.5, 0.25},
                                                                  {2, "B", "2", "", 50.5, "", 100, 0, 0, 0.75}});
    EXPECT_DOUBLE_EQ(totals.surface, 200.5);
    EXPECT_DOUBLE_EQ(totals.revenu, 700);
    EXPECT_DOUBLE_EQ(totals.rememb, 1.5);
    EXPECT_DOUBLE_EQ(totals.assain, 1);
}

TEST(FarmLeaseGridsTest, TheLandTaxRowsFollowTheParcels)
{
    // Commune 1 twice (the first row's shares win), commune 2 without parcels, commune 3 with
    // parcels but no land-tax row.
    kvb::farm::LandTaxRow first{1, 999, 0, 9, 9, 50};
    kvb::farm::LandTaxRow second{2, 300, 0, 0, 0, 20};
    kvb::farm::LandTaxRow again{1, 10, 0, 0, 0, 80};
    // The land-tax rows above hold old figures, such as 999 and 9, which must give way to the
    // parcels' sums, and shares, such as 50, which must be kept.
    const std::vector<kvb::farm::Parcel> parcels = {
        {1, "A", "1", "", 100, "", 400, 0, 1, 2},
        {3, "C", "1", "", 100, "", 700, 0, 5, 5},
        {1, "A", "2", "", 100, "", 250, 0, 0.5, 0},
    };
    // Commune 1 gets 400 + 250 = 650 and 1 + 0.5 = 1.5 from its two parcels, and its second row,
    // with share 80, is dropped. Commune 2 keeps its row with revenu 0. Commune 3 gets no row,
    // since parcels alone do not create one.
    const std::vector<kvb::farm::LandTaxRow> rows = kvb::farm::SynchronisedLandTax({first, second, again}, parcels);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].numCom, 1);
    EXPECT_DOUBLE_EQ(rows[0].revenu, 650);
    EXPECT_DOUBLE_EQ(rows[0].rememb, 1.5);
    EXPECT_DOUBLE_EQ(rows[0].assain, 2);
    EXPECT_DOUBLE_EQ(rows[0].partCom, 50);
    EXPECT_EQ(rows[1].numCom, 2);
    EXPECT_DOUBLE_EQ(rows[1].revenu, 0);
    EXPECT_DOUBLE_EQ(rows[1].partCom, 20);

    // Any number of communes.
    std::vector<kvb::farm::LandTaxRow> many;
    std::vector<kvb::farm::Parcel> manyParcels;
    // Each commune has one parcel whose revenu equals its own number, so 150 on the last row shows
    // that the parcel was matched to the right commune.
    for (qint32 commune = 1; commune <= 150; ++commune) {
        many.push_back({commune});
        manyParcels.push_back({commune, "A", "1", "", 1, "", double(commune)});
    }
    const std::vector<kvb::farm::LandTaxRow> synced = kvb::farm::SynchronisedLandTax(many, manyParcels);
    ASSERT_EQ(synced.size(), 150u);
    EXPECT_DOUBLE_EQ(synced.back().revenu, 150);
}

} // namespace
