/*
 * Checks which controls, tabs and captions the account window shows for each class of account. One
 * table row describes the expected layout of a class, and the parameterised test compares it with
 * what LayoutForClass returns. Controls that follow another one have no column and are checked
 * against the column they depend on. A separate test covers the captions.
 */
#include "accounts/layout/classlayout.h"

#include <gtest/gtest.h>

namespace {

// One expected layout. The class and the window flag are the input, the rest is the result, and
// gtest hands each row to the test as its parameter.
struct ClassCase {
    const char* classe;
    bool rentWindow;
    const char* order;
    bool typeFrame, oppoFrame, categoryList, reminderList, consignment, cdcType, collection, notices, ownerFrames,
        passGrl, allRate, farmCaptions, deleteButton;
    const char* visibleTabs; // the tabs shown, as digits
};

// The empty class stands for general accounts, the only row ordered by NCPT and showing the type
// frame. The rows with the window flag set are those that may show collection or owner parts, and
// no reminder list.
const ClassCase classCases[] = {
    //  class   FCptG  order   type   oppo   categ  remind consig cdc    collec notice owner  pass   allrt  farm   delete tabs
    {"", false, "NCPT", true, false, false, false, false, false, false, false, false, false, false, false, true, "0127"},
    {"4110", false, "LIB", false, true, true, true, false, false, false, false, false, false, false, false, true, "0123467"},
    {"4119", false, "LIB", false, true, true, true, true, false, false, false, false, false, false, false, true, "0123467"},
    {"4610", false, "LIB", false, true, false, true, false, true, false, false, false, false, false, false, true, "0123467"},
    {"4200", false, "LIB", false, true, false, false, false, false, false, false, false, false, false, false, true, "0123467"},
    {"4111", true, "LIB", false, true, true, false, false, false, true, true, false, true, false, false, false, "01234578"},
    {"4112", true, "LIB", false, true, true, false, false, false, false, false, true, false, true, false, true, "0123456789"},
    {"4113", true, "LIB", false, true, true, false, false, false, true, false, false, false, false, false, false, "01234578"},
    {"4114", true, "LIB", false, true, true, false, false, false, false, false, true, false, false, true, true, "0123456789"},
};

class ClassLayouts : public testing::TestWithParam<ClassCase> {};

TEST_P(ClassLayouts, FollowTheClass)
{
    const ClassCase& c = GetParam();
    const kvb::CptClassLayout l = kvb::LayoutForClass(QString::fromLatin1(c.classe), c.rentWindow);
    EXPECT_EQ(l.listOrder, QString::fromLatin1(c.order));
    EXPECT_EQ(l.typeFrame, c.typeFrame);
    EXPECT_EQ(l.oppoFrame, c.oppoFrame);
    // The title list, the confidential box and the matter appear exactly when the opposition frame
    // does, so the three share its column. A class that needs one without the other would need a
    // new column.
    EXPECT_EQ(l.titleList, c.oppoFrame);
    EXPECT_EQ(l.confidentialBox, c.oppoFrame);
    EXPECT_EQ(l.matter, c.oppoFrame);
    EXPECT_EQ(l.categoryList, c.categoryList);
    EXPECT_EQ(l.reminderList, c.reminderList);
    EXPECT_EQ(l.consignmentReason, c.consignment);
    // The country field is shorter, 14 instead of 20, when the consignment reason is shown, which
    // is the case for 4119 only.
    EXPECT_EQ(l.countryMaxLength, c.consignment ? 14 : 20);
    EXPECT_EQ(l.cdcTypeList, c.cdcType);
    EXPECT_EQ(l.ibanRequestButton, c.cdcType);
    EXPECT_EQ(l.collectionFrame, c.collection);
    EXPECT_EQ(l.collectionNotices, c.notices);
    EXPECT_EQ(l.ownerFrames, c.ownerFrames);
    EXPECT_EQ(l.passGrl, c.passGrl);
    EXPECT_EQ(l.allCollectionsRate, c.allRate);
    EXPECT_EQ(l.farmRateCaptions, c.farmCaptions);
    EXPECT_EQ(l.deleteButton, c.deleteButton);
    EXPECT_EQ(l.printerList, c.typeFrame);
    // The mail button needs both conditions: it is absent in the rent window and for general
    // accounts, which leaves 4110, 4119, 4610 and 4200.
    EXPECT_EQ(l.mailButton, !c.rentWindow && !c.typeFrame);
    QString tabs;
    // Joins the numbers of the visible tabs in rising order, so "0127" means tabs 0, 1, 2 and 7.
    // One digit per tab is enough because there are ten.
    for (int tab = 0; tab < 10; ++tab) {
        if (l.tabVisible[std::size_t(tab)])
            tabs += QString::number(tab);
    }
    EXPECT_EQ(tabs, QString::fromLatin1(c.visibleTabs));
}

// Runs the test once for each table row; a row added to the table is picked up without other
// changes.
INSTANTIATE_TEST_SUITE_P(EveryKindOfClass, ClassLayouts, testing::ValuesIn(classCases));

TEST(ClassLayout, CaptionsOfTheGeneralAndTheClientWindows)
{
    const kvb::CptClassLayout general = kvb::LayoutForClass({}, false);
    EXPECT_EQ(general.caption, "Comptes généraux");
    EXPECT_EQ(general.cardFrameCaption, "Compte général");
    // The same box has opposite senses: ticking it deletes a settled general account at year end
    // but keeps a settled client account.
    EXPECT_EQ(general.keepCaption, "Supprimer en fin d'exercice si soldé");
    const kvb::CptClassLayout client = kvb::LayoutForClass(QStringLiteral("4110"), false);
    EXPECT_EQ(client.caption, "Comptes clients");
    EXPECT_EQ(client.cardFrameCaption, "Compte client");
    EXPECT_EQ(client.keepCaption, "Garder en fin d'exercice si soldé");
    // The flag chooses between the farm captions and the ordinary rent captions; the result is
    // indexed from 0.
    EXPECT_EQ(kvb::RentRateCaptions(true)[0], "Sur fermage");
    EXPECT_EQ(kvb::RentRateCaptions(false)[3], "Sur charges");
}

} // namespace
