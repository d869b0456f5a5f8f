// The printed list of buildings read back from its job: by number every lease, by locality a page
// per locality and only the leases of the accounting year; a lot with two leases printed once;
// buildings without a printed lease left out.
#include "core/records/year/maindb.h"
#include "rents/records/buildinglistprint.h"
#include "tests/rents/buildinglistfixture.h"

#include "tests/support/qstringprint.h"

#include <gtest/gtest.h>

namespace {

class BuildingListPrintTest : public kvbtest::BuildingListTest {
protected:
    // Prints and returns the job's texts in print order. Page markers such as "page 2" are among
    // them, and the tests use these to tell which page a text is on.
    QStringList print(kvb::BuildingListOrder order)
    {
        EXPECT_TRUE(kvb::PrintBuildingList(db, "Liste", order));
        return jobTexts();
    }
};

TEST_F(BuildingListPrintTest, ByNumberEveryLeaseUnderItsBuilding)
{
    const QStringList texts = print(kvb::BuildingListOrder::ByNumber);
    EXPECT_EQ(texts.count("page 1"), 1);
    EXPECT_FALSE(texts.contains("page 2"));
    EXPECT_EQ(output.titles, QStringList{"Liste"});
    EXPECT_EQ(output.pdfs, 1);
    // The two leases of lot 00001 follow one another under a single set of lot columns. A lease
    // without an end prints its entry date alone. The heading of building 00002 closes the list to
    // prove that nothing else is printed under the first.
    const QStringList expected{"Immeuble : 00001",
                               "RUE DES LILAS 12 RESIDENCE - 69001 LYON",
                               "00001",
                               "000001 DUPONT JEAN",
                               "A",
                               "INV1",
                               "00010  000002 MARTIN PAUL",
                               "Date entrée : 01.01.2025 - Date sortie : 31.12.2027",
                               "Date entrée : 01.03.2026",
                               "00002",
                               "000001 DUPONT JEAN",
                               "00012  000002 MARTIN PAUL",
                               "Date entrée : 01.01.2020 - Date sortie : 30.06.2024",
                               "Immeuble : 00002"};
    // The rows in print order, the empty cells aside.
    QStringList rows;
    // Starting at the first building heading skips the page header; empty cells are dropped so
    // that the comparison does not depend on the column layout.
    for (const QString& text : texts.mid(texts.indexOf("Immeuble : 00001"))) {
        if (!text.isEmpty())
            rows.append(text);
    }
    EXPECT_EQ(rows.mid(0, expected.size()), expected);
    EXPECT_EQ(texts.count("00001"), 1) << "the lot's columns once for its two leases";
    EXPECT_FALSE(texts.contains("Immeuble : 00003")) << "a lot without lease prints nothing";
    EXPECT_FALSE(texts.contains("Immeuble : 00004")) << "a building without lot prints nothing";
}

TEST_F(BuildingListPrintTest, ByLocalityAPagePerLocalityAndTheYearsLeases)
{
    const QStringList texts = print(kvb::BuildingListOrder::ByLocality);
    const qsizetype second = texts.indexOf("page 2");
    // indexOf gives -1 when there is no second page, and the split below would then be
    // meaningless, so the test stops here.
    ASSERT_GT(second, 0);
    EXPECT_FALSE(texts.contains("page 3"));
    const QStringList first = texts.mid(0, second);
    EXPECT_TRUE(first.contains("69001 LYON"));
    EXPECT_TRUE(first.contains("Immeuble : 00001"));
    // This lease ended on 30.06.2024 and the accounting year is 2026. It is the only lease of lot
    // 00002, so the lot disappears with it.
    EXPECT_FALSE(first.contains("00012  000002 MARTIN PAUL")) << "ended before the year";
    EXPECT_FALSE(first.contains("00002")) << "its lot has no lease of the year";
    const QStringList paris = texts.mid(second);
    EXPECT_TRUE(paris.contains("75001 PARIS"));
    EXPECT_TRUE(paris.contains("Immeuble : 00002"));
    EXPECT_TRUE(paris.contains("Date entrée : 01.01.2026"));
}

// Two separate reasons for false: a cancelled dialog, then an empty IMMEUBLE table. The cancel
// flag is reset in between, otherwise the second call would fail for the first reason. Neither may
// produce a PDF.
TEST_F(BuildingListPrintTest, NothingWhenTheDialogIsCancelledOrNoBuildingExists)
{
    output.cancel = true;
    EXPECT_FALSE(kvb::PrintBuildingList(db, "Liste", kvb::BuildingListOrder::ByNumber));
    output.cancel = false;
    db.Execute("DELETE FROM IMMEUBLE");
    EXPECT_FALSE(kvb::PrintBuildingList(db, "Liste", kvb::BuildingListOrder::ByNumber));
    EXPECT_EQ(output.pdfs, 0);
}

// Forty leases of two rows make 80 rows, more than one page of sixty, so the break falls inside a
// single building and a single lot.
TEST_F(BuildingListPrintTest, PagesBreakAfterSixtyRows)
{
    // Forty leases of two rows each on one lot of a third building in LYON.
    const qint32 big = building("00005", "RUE LONGUE", "69001", "LYON");
    const qint32 lot = addLot(big, "00005", 0, platform::Variant::Null());
    // The padding gives the numbers 10000 to 10039, all different.
    for (int i = 0; i < 40; ++i)
        lease(lot, QStringLiteral("1%1").arg(i, 4, 10, QChar(u'0')), tenant, QDate(2026, 1, 1), QDate());
    const QStringList texts = print(kvb::BuildingListOrder::ByNumber);
    EXPECT_TRUE(texts.contains("page 2"));
    EXPECT_EQ(texts.count("Immeuble : 00005"), 1) << "the heading is not repeated after a page break";
}

} // namespace
