// The RADAR rows of "Données RADAR": the computations from the menu, and the export window listing
// the stored months newest first, selecting them and exporting the selection through the helper.
#include "core/commands/menucommands.h"
#include "core/users/currentuser.h"
#include "declarations/ui/declarationsmenucommands.h"
#include "declarations/ui/profession/dradar.h"
#include "tests/declarations/radar/radarfixture.h"

#include <gtest/gtest.h>

namespace {

class DRadarTest : public kvbtest::RadarOfficeTest {
protected:
    void SetUp() override
    {
        RadarOfficeTest::SetUp();
        installHelper();
        kvb::CurrentUser().PROFIL = 99;
        kvb::declarations::RegisterMenuCommands(commands, {});
    }

    QStringList items(const kvb::DRadar& window) const
    {
        QStringList texts;
        for (int i = 0; i < window.List1->count(); ++i)
            texts.append(window.List1->item(i)->text() + (window.List1->item(i)->isSelected() ? "*" : ""));
        return texts;
    }

    kvb::MenuCommands commands;
};

TEST_F(DRadarTest, ListsTheMonthsNewestFirstAndSelectsAllOrNone)
{
    storeRadar("201212", QStringLiteral("x"));
    storeRadar("201302", QStringLiteral("y"));
    db.Execute("INSERT INTO RADAR (FILEDATE, FILE, TXT) VALUES (?, 'R2024_03.txt', 'z')", {QDate(2024, 4, 2)});
    kvb::DRadar window;
    window.Load();
    EXPECT_TRUE(window.Label1->text().contains(exportFolder())) << window.Label1->text().toStdString();
    EXPECT_EQ(items(window), (QStringList{QStringLiteral("02.04.2024\tR2024_03*"), QStringLiteral("28.02.2013\t012345_201302_Données-radar"),
                                          QStringLiteral("31.12.2012\t012345_201212_Données-radar")}));
    window.Command2_Click(0);
    EXPECT_EQ(window.List1->selectedItems().size(), 3);
    window.Command2_Click(1);
    EXPECT_TRUE(window.List1->selectedItems().isEmpty());
    EXPECT_TRUE(window.List1->isEnabled());

    window.Command2_Click(2); // nothing selected: nothing done
    EXPECT_TRUE(window.IsLoaded());
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("export/FAKEEDI-1-RADAR_TXT2XML.TXT"))));
    window.Unload();
}

TEST_F(DRadarTest, ExportsTheSelectionAndNamesTheMonthsThatFailed)
{
    storeRadar("201302", QStringLiteral("[RADAR]\r\nCODE-CSN=012345\r\n"));
    storeRadar("201301", QStringLiteral("[RADAR]\r\nCODE-CSN=012345\r\n"));
    storeRadar("201212", QStringLiteral("[RADAR]\r\nCODE-CSN=012345\r\n"));
    makeFile(QStringLiteral("export/FAKE-RADAR_TXT2XML-2.INI"), "[FAKEEDI]\r\nACTION=ERR\r\nEXERESULT=ERR\r\nEXEERR=\r\n");
    kvb::DRadar window;
    window.Load();
    window.Command2_Click(0);
    window.List1->item(1)->setSelected(false);
    {
        kvbtest::DialogScript dialogs;
        dialogs.AnswerMsgBox(platform::ui::vbOK, QStringLiteral(
                                                     "L'export des données est terminé !\r\n\r\nLes données des mois suivants "
                                                     "n'ont pas pu être exportées : 2012/12"));
        window.Command2_Click(2);
        ASSERT_EQ(dialogs.Asked().size(), 1);
        EXPECT_EQ(dialogs.Asked().at(0).title, QStringLiteral("Export XML des données RADAR"));
    }
    EXPECT_FALSE(window.IsLoaded());
    EXPECT_TRUE(exported("201302"));
    EXPECT_FALSE(exported("201301")) << "not selected";
    EXPECT_FALSE(exported("201212"));
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("export/RURUDA.TXT"))));
}

TEST_F(DRadarTest, TheMenuRowsCompute)
{
    db.Execute("DELETE FROM CLOJ WHERE [DATE]<?", {QDate(2013, 1, 1)});
    keepMonth(db, monthEnd(2013, 1), 100, -50, 50);
    keepMonth(db, monthEnd(2013, 2), 200, -50, 150);
    {
        kvbtest::DialogScript dialogs;
        dialogs.AnswerMsgBox(platform::ui::vbOK, QStringLiteral("outil Radar"));
        EXPECT_TRUE(commands.Run(QStringLiteral("MenuRadar"), 10));
    }
    EXPECT_EQ(Count(db, "RADAR"), 2) << "February and January 2013";
    makeFile(QStringLiteral("data/Radar/autre.txt"), "x");
    {
        kvbtest::DialogScript dialogs;
        dialogs.AnswerMsgBox(platform::ui::vbNo, QStringLiteral("Voulez-vous vraiment calculer les valeurs antérieures"));
        EXPECT_TRUE(commands.Run(QStringLiteral("MenuRadar"), 20));
    }
    EXPECT_TRUE(QFile::exists(path(QStringLiteral("data/Radar/autre.txt"))));
    {
        kvbtest::DialogScript dialogs;
        dialogs.AnswerMsgBox(platform::ui::vbYes, QStringLiteral("Voulez-vous vraiment calculer les valeurs antérieures"));
        EXPECT_TRUE(commands.Run(QStringLiteral("MenuRadar"), 20));
    }
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("data/Radar/autre.txt"))));
    EXPECT_EQ(Count(db, "RADAR"), 2);
}

} // namespace
