// The exercise menu of the main window driven through real clicks on its items, and the pointer
// each opening leaves.
#include "core/records/year/maindb.h"
#include "core/records/prefs/prefs.h"
#include "core/settings/programini.h"
#include "shell/ui/mdimain.h"
#include "shell/ui/years/yearlist.h"
#include "tests/shell/openerfixture.h"
#include "tests/support/dialogscript.h"

#include <QGuiApplication>
#include <QMenu>
#include <QTest>

namespace {

using kvb::Pref;

class YearMenuClickTest : public kvbtest::YearFolderTest {
protected:
    void SetUp() override
    {
        YearFolderTest::SetUp();
        kvb::WriteProgramParam(QStringLiteral("USER"), QStringLiteral("3"));
        MakeYearDb(QStringLiteral("data/KVB.MDB"), {{Pref::IntituleEtude, QStringLiteral("ETUDE MARTIN")},
                                                    {Pref::DateComptable, QStringLiteral("15/03/2024")},
                                                    {Pref::DateReouvertureExercice, QStringLiteral("01/01/2024")},
                                                    {Pref::SansMotsDePasse, QStringLiteral("1")}});
        MakeYearDb(QStringLiteral("data/ANT/KVB2023.MDB"), {{Pref::IntituleEtude, QStringLiteral("ETUDE 2023")},
                                                           {Pref::DateComptable, QStringLiteral("31/12/2023")},
                                                           {Pref::DateReouvertureExercice, QStringLiteral("01/01/2023")},
                                                           {Pref::SansMotsDePasse, QStringLiteral("1")},
                                                           {Pref::ExerciceClotureSousWindows, QStringLiteral("1")}});
        kvb::LoadExerciceList(main.Years(), main.YearMenu(), main);
        main.show();
    }

    // Opens the exercise menu and clicks the item, as the user does.
    void click(int index)
    {
        QMenu* menu = main.MenuWidget(QStringLiteral("MenuExercice"));
        ASSERT_NE(menu, nullptr);
        menu->popup(QPoint(10, 10));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
        QAction& item = main.YearMenu()[index];
        ASSERT_TRUE(item.isVisible() && item.isEnabled()) << index;
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(&item).center());
        ASSERT_FALSE(menu->isVisible());
    }

    std::vector<int> checkedItems()
    {
        std::vector<int> checked;
        for (int index : main.YearMenu().Indices()) {
            if (main.YearMenu()[index].isChecked())
                checked.push_back(index);
        }
        return checked;
    }

    int archiveRow() { return main.Years().RowOfPath(systemPath(QStringLiteral("data/ANT/KVB2023.MDB"))); }

    kvb::MDIMain main;
};

TEST_F(YearMenuClickTest, ClicksOpenTheYearsAndOnlyTheOpenOneIsTicked)
{
    const int archive = archiveRow();
    ASSERT_GT(archive, 0);

    click(0);
    ASSERT_TRUE(kvb::MainDbOpen());
    EXPECT_EQ(kvb::ReadPref(Pref::IntituleEtude), QStringLiteral("ETUDE MARTIN"));
    EXPECT_EQ(checkedItems(), std::vector<int>{0});
    const platform::db::Database first = kvb::MainDb();

    // The open year clicked again: nothing is closed or opened.
    click(0);
    EXPECT_TRUE(kvb::MainDb() == first);
    EXPECT_EQ(checkedItems(), std::vector<int>{0});

    click(archive);
    EXPECT_EQ(kvb::ReadPref(Pref::IntituleEtude), QStringLiteral("ETUDE 2023"));
    EXPECT_EQ(checkedItems(), std::vector<int>{archive});

    click(0);
    EXPECT_EQ(kvb::ReadPref(Pref::IntituleEtude), QStringLiteral("ETUDE MARTIN"));
    EXPECT_EQ(checkedItems(), std::vector<int>{0});
}

TEST_F(YearMenuClickTest, NoBusyPointerIsLeftAfterAnOpeningOrAFailedOne)
{
    click(0);
    ASSERT_TRUE(kvb::MainDbOpen());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);

    const int archive = archiveRow();
    QFile::remove(path(QStringLiteral("data/ANT/KVB2023.MDB")));
    kvbtest::DialogScript dialogs;
    dialogs.AnswerMsgBox(platform::ui::vbOK, QStringLiteral("n'a pas pu être ouvert."));
    click(archive);
    EXPECT_FALSE(kvb::MainDbOpen());
    EXPECT_TRUE(main.Ended());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

} // namespace
