// The printed list of owners to remit: 56 rows on a page under the two heading lines, the rest on
// the next page.
#include "rents/remittance/ownerstoremitprint.h"
#include "tests/rents/buildinglistfixture.h"

#include <gtest/gtest.h>

namespace {

using OwnersToRemitPrintTest = kvbtest::BuildingListTest;

TEST_F(OwnersToRemitPrintTest, SixtyOwnersPrintAsFiftySixAndFour)
{
    QList<QStringList> rows;
    for (int i = 0; i < 60; ++i) {
        kvb::OwnerToRemit owner;
        owner.num = i + 1;
        owner.label = QStringLiteral("PROPRIO %1").arg(i + 1, 2, 10, QLatin1Char('0'));
        owner.credit = 100;
        owner.toRemit = 100;
        owner.mode = 2;
        rows << kvb::OwnerToRemitCells(owner, i == 0);
    }
    kvb::PrintOwnersToRemit(rows, false, "Reversements aux propriétaires");
    ASSERT_EQ(output.titles, QStringList({"Reversements aux propriétaires"}));
    QList<int> perPage;
    for (const QString& text : jobTexts()) {
        if (text.startsWith("page "))
            perPage << 0;
        else if (text.startsWith("PROPRIO") && !perPage.isEmpty())
            ++perPage.last();
    }
    EXPECT_EQ(perPage, QList<int>({56, 4}));
    const QStringList texts = jobTexts();
    EXPECT_TRUE(texts.contains("A reverser"));
    EXPECT_TRUE(texts.contains("VIR. BQ"));
    EXPECT_TRUE(texts.contains("Oui")) << "the selection is printed";
    EXPECT_FALSE(texts.contains("NumEcrVerse")) << "hidden columns are not printed";
}

} // namespace
