#include "platform/ui/controls/menuarray.h"

#include <QCoreApplication>
#include <QMenu>
#include <gtest/gtest.h>

namespace {

// The year menu of the main window: items 0 and 2 designed, with a separator after them.
class YearMenu : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (int index : {0, 2}) {
            QAction* item = menu.addAction(QStringLiteral("Exercice %1").arg(index));
            MenuExercice.Add(index, item);
        }
        separator = menu.addSeparator();
    }

    QStringList menuTexts() const
    {
        QStringList texts;
        for (const QAction* action : menu.actions())
            texts.append(action->isSeparator() ? QStringLiteral("-") : action->text());
        return texts;
    }

    QMenu menu;
    QAction* separator = nullptr;
    platform::ui::MenuArray MenuExercice{QStringLiteral("MenuExercice")};
};

TEST_F(YearMenu, PropertiesByIndex)
{
    EXPECT_EQ(MenuExercice.Name(), QStringLiteral("MenuExercice"));
    MenuExercice.SetCaption(2, QStringLiteral("Comptabilité 2021"));
    MenuExercice.SetEnabled(2, false);
    MenuExercice.SetVisible(0, false);
    MenuExercice.SetChecked(2, true);

    EXPECT_EQ(MenuExercice.Caption(2), QStringLiteral("Comptabilité 2021"));
    EXPECT_FALSE(MenuExercice.Enabled(2));
    EXPECT_FALSE(MenuExercice[2].isEnabled());
    EXPECT_FALSE(MenuExercice.Visible(0));
    EXPECT_TRUE(MenuExercice.Checked(2));
    EXPECT_FALSE(MenuExercice.Checked(0));

    MenuExercice.SetChecked(2, false);
    EXPECT_FALSE(MenuExercice.Checked(2));
}

TEST_F(YearMenu, DashCaptionIsASeparator)
{
    MenuExercice.SetCaption(0, QStringLiteral("-"));
    EXPECT_TRUE(MenuExercice[0].isSeparator());
    EXPECT_EQ(MenuExercice.Caption(0), QStringLiteral("-"));
    // A separator's text would be drawn beside its line.
    EXPECT_TRUE(MenuExercice[0].text().isEmpty());

    MenuExercice.SetCaption(0, QStringLiteral("Exercice 2020"));
    EXPECT_FALSE(MenuExercice[0].isSeparator());
    EXPECT_EQ(MenuExercice.Caption(0), QStringLiteral("Exercice 2020"));
}

TEST_F(YearMenu, ClickLeavesTheCheckAsTheProgramSetIt)
{
    MenuExercice.SetChecked(2, true);
    MenuExercice.SetChecked(0, false);
    QAction& loaded = MenuExercice.Load(4);
    MenuExercice.SetChecked(4, false);
    for (QAction* item : {&MenuExercice[0], &MenuExercice[2], &loaded})
        item->trigger();
    EXPECT_FALSE(MenuExercice.Checked(0));
    EXPECT_TRUE(MenuExercice.Checked(2));
    EXPECT_FALSE(MenuExercice.Checked(4));
}

TEST_F(YearMenu, LoadedItemsTakeTheirPlaceByIndex)
{
    MenuExercice.SetEnabled(0, false);
    MenuExercice.Load(5).setText(QStringLiteral("Exercice 5"));
    MenuExercice.Load(1).setText(QStringLiteral("Exercice 1"));
    EXPECT_EQ(menuTexts(), (QStringList{"Exercice 0", "Exercice 1", "Exercice 2", "Exercice 5", "-"}));
    EXPECT_FALSE(MenuExercice.Enabled(5)) << "made like the lowest item";
    EXPECT_EQ(MenuExercice.UBound(), 5);

    MenuExercice.Unload(1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(menuTexts(), (QStringList{"Exercice 0", "Exercice 2", "Exercice 5", "-"}));
}

TEST(MenuArray, ItemBelowTheLowestGoesBeforeIt)
{
    QMenu menu;
    menu.addAction(QStringLiteral("Avant"));
    platform::ui::MenuArray items(QStringLiteral("MenuUtil"));
    items.Add(3, menu.addAction(QStringLiteral("Trois")));
    items.Load(1).setText(QStringLiteral("Un"));

    QStringList texts;
    for (const QAction* action : menu.actions())
        texts.append(action->text());
    EXPECT_EQ(texts, (QStringList{"Avant", "Un", "Trois"}));
}

} // namespace
