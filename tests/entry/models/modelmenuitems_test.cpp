// The models of the main window's "Modèles" menu: separators between periodicities, the last-use
// captions and the limit of 80 models.
#include "entry/models/modelmenuitems.h"

#include <gtest/gtest.h>

namespace {

// The two dates default to a null QDate, which is how a model without a recorded use is built;
// periodicite decides where the menu puts its separators.
kvb::ModelRecord model(qint32 num, const QString& nom, int periodicite, QDate used = {}, QDate usedOn = {})
{
    kvb::ModelRecord made;
    made.num = num;
    made.nom = nom;
    made.periodicite = periodicite;
    made.dtUtil = used;
    made.dtUtilSys = usedOn;
    return made;
}

// Flattens each item to "index caption on/off [hidden] num", so one list comparison covers five
// fields; a visible separator at the top reads "1 - off 0".
QStringList shown(const std::vector<kvb::ModelMenuItem>& items)
{
    QStringList out;
    for (const kvb::ModelMenuItem& item : items)
        out << QStringLiteral("%1 %2 %3%4 %5")
                   .arg(item.index)
                   .arg(item.caption)
                   .arg(item.enabled ? "on" : "off")
                   .arg(item.visible ? "" : " hidden")
                   .arg(item.num);
    return out;
}

TEST(ModelMenuItemsTest, ModelsByPeriodicityWithTheirLastUse)
{
    // With no models the list still holds one separator, disabled and hidden, rather than being
    // empty.
    EXPECT_EQ(shown(kvb::ModelMenuItems({})), QStringList{"1 - off hidden 0"});
    const std::vector<kvb::ModelRecord> models{
        model(7, "LOYER", 0),
        model(3, "SALAIRES", 3, QDate(2026, 2, 27)),
        model(5, "URSSAF", 3, QDate(2026, 2, 27), QDate(2026, 3, 1)),
        model(9, "TAXE FONCIERE", 5),
    };
    // Indexes start at 1 and count separators too: four models in three periodicities give seven
    // items. A separator precedes each periodicity, the first included, and carries num 0. The use
    // date needs dtUtil, and the bracketed one dtUtilSys as well.
    EXPECT_EQ(shown(kvb::ModelMenuItems(models)), (QStringList{
                                                      "1 - off 0",
                                                      "2 LOYER on 7",
                                                      "3 - off 0",
                                                      "4 SALAIRES - Ecr. du 27.02.2026 on 3",
                                                      "5 URSSAF - Ecr. du 27.02.2026 (le 01.03.2026) on 5",
                                                      "6 - off 0",
                                                      "7 TAXE FONCIERE on 9",
                                                  }));
}

TEST(ModelMenuItemsTest, OnlyTheFirstEightyModels)
{
    std::vector<kvb::ModelRecord> models;
    // With one periodicity there is one separator, so the 80 models kept of these 85 make 81
    // items; the last is model 80 at index 81.
    for (qint32 num = 1; num <= 85; ++num)
        models.push_back(model(num, QStringLiteral("M%1").arg(num), 0));
    const std::vector<kvb::ModelMenuItem> items = kvb::ModelMenuItems(models);
    ASSERT_EQ(items.size(), 81u);
    EXPECT_EQ(items.back().num, 80);
    EXPECT_EQ(items.back().index, 81);
}

} // namespace
