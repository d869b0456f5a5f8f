#include "shell/menus/menudescription.h"

#include <gtest/gtest.h>

namespace {

kvb::MenuItemDescription menudescriptionItem(const char* name, int index, const char* caption, bool visible = true,
                                             bool enabled = true)
{
    return {QString::fromLatin1(name), index, QString::fromUtf8(caption), visible, enabled};
}

TEST(ExportMenuBar, DescribesEachItemByDepth)
{
    kvb::MenuItemDescription years = menudescriptionItem("MenuCompta", 35, "Exercice comptable");
    years.opensSubMenu = true;
    years.subItems = {menudescriptionItem("MenuExercice", 0, "Comptablité de l'Etude")};
    const std::vector<kvb::MenuItemDescription> entries = {
        menudescriptionItem("MenuCompta", 1, "Saisie des\r\nécritures..."),
        menudescriptionItem("MenuCompta", 2, "Saisie d'avance...", true, false),
        years,
        menudescriptionItem("MenuCompta", 38, "Quitter", false),
    };
    const QString text = kvb::ExportMenuBar(menudescriptionItem("MenuBar", 1, "Comptabilité"), entries, 1);
    const QStringList lines = text.split(QStringLiteral("\r\n"));
    EXPECT_EQ(lines, QStringList({
                         "Comptabilité| 1| 1| MenuBar(1)",
                         "_Saisie desécritures...| 1| 1| MenuCompta(1)",
                         "_Saisie d'avance...| 1| 0| MenuCompta(2)",
                         "_Exercice comptable| 1| 1| MenuCompta(35)",
                         "__Comptablité de l'Etude| 1| 1| MenuExercice(0)",
                         "_Quitter| 0| 1| MenuCompta(38)",
                     }));
}

TEST(ExportMenuBar, ASubMenuFirstStillGetsItsLineBreak)
{
    kvb::MenuItemDescription sub = menudescriptionItem("MenuLoyer", 11, "Encaissements");
    sub.opensSubMenu = true;
    const QString text = kvb::ExportMenuBar(menudescriptionItem("MenuBar", 4, "Loyers"), {sub}, 1);
    EXPECT_EQ(text, QStringLiteral("Loyers| 1| 1| MenuBar(4)\r\n\r\n_Encaissements| 1| 1| MenuLoyer(11)\r\n"));
}

} // namespace
