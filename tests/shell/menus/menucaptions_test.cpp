#include "shell/ui/mdimain.h"
#include "shell/menus/menutable.h"
#include "tests/shell/menufixture.h"

#include <QAction>
#include <QMenu>

namespace {

using kvbtest::MenuTest;

TEST_F(MenuTest, EveryMenuCarriesItsCaptions)
{
    struct Case {
        const char* array;
        int index;
        const char* caption;
    };
    const Case cases[] = {
        {"MenuBar", 1, "Comptabilité"},
        {"MenuBar", 2, "&Edition"},
        {"MenuBar", 10, "Fenêtre"},
        {"MenuBar", 15, "?"},
        {"MenuCompta", 1, "Saisie des écritures..."},
        {"MenuCompta", 3, "-"},
        {"MenuCompta", 29, "Clôture journalière... "},
        {"MenuCompta", 35, "Exercice comptable"},
        {"MenuExercice", 0, "Comptablité de l'Etude"},
        {"MenuTaxe", 11, "Variables de calcul && tarif..."},
        {"MenuLoyer", 60, "Quittances de loyers cumulatives (par période)"},
        {"MenuLoyerGrl", 3, "Date à date"},
        {"MenuFerm", 0, "Baux..."},
        {"MenuConsulte", 12, "Historique des 'Clients non mouvementés à tranférer vers DO'..."},
        {"MenuEtat", 39, "Balances agées..."},
        {"MenuCourrier", 24, "Entête personnalisée..."},
        {"MenuUtil", 80, "Copie en C:\\TALVO-SAV..."},
        {"MenuInspect", 1, "\"Premier temps\" de l'inspection..."},
        {"MenuRadar", 30, "Export XML des données RADAR..."},
        {"MenuMakro", 9, "Virement &hypothèques && cadastre..."},
        {"MenuModele", 0, "Ecritures modèles 'en alerte'..."},
        {"MenuCanevas", 14, "Quitter"},
        {"MenuEdit", 8, "Tout sélectionner"},
        {"MenuFen", 1, "(aucune)"},
        {"menuHelp", 3, " Aide aux raccourcis "},
        {"menuHelp", 7, " Installer \"Acrobat Reader\" sur cet ordinateur..."},
        {"MakroNouv", 3, "Client..."},
        {"MenuLigne", 7, "Ajustement en fonction de la proposition reçue..."},
    };
    for (const Case& c : cases)
        EXPECT_EQ(caption(c.array, c.index), QString::fromUtf8(c.caption)) << c.array << "(" << c.index << ")";
}

TEST_F(MenuTest, SeparatorsAndSubMenusAreWhereTheIndexesSay)
{
    EXPECT_TRUE(menu("MenuCompta")[30].isSeparator());
    EXPECT_FALSE(menu("MenuCompta")[31].isSeparator());
    EXPECT_EQ(menu("MenuCompta")[35].menu(), main->MenuWidget(QStringLiteral("MenuExercice")));
    EXPECT_EQ(menu("MenuUtil")[8].menu(), main->MenuWidget(QStringLiteral("MenuInspect")));
    EXPECT_EQ(menu("MenuMakro")[51].menu(), main->MenuWidget(QStringLiteral("MenuModele")));
    // Entries come in index order.
    const QList<QAction*> compta = main->MenuWidget(QStringLiteral("MenuCompta"))->actions();
    EXPECT_LT(compta.indexOf(&menu("MenuCompta")[29]), compta.indexOf(&menu("MenuCompta")[31]));
    EXPECT_EQ(main->Menu(QStringLiteral("MenuNothing")), nullptr);
}

TEST_F(MenuTest, PopupMenusAreHiddenFromTheMenuBar)
{
    for (int shown : {1, 2, 3, 4, 5, 6, 7, 9, 10, 15})
        EXPECT_TRUE(visible("MenuBar", shown)) << shown;
    for (int popup : {8, 11, 12, 13, 14, 16, 17, 18})
        EXPECT_FALSE(visible("MenuBar", popup)) << popup;
}

TEST_F(MenuTest, HelpMenuHasItsDocumentSlots)
{
    EXPECT_TRUE(menu("menuHelp").Exists(21));
    EXPECT_TRUE(menu("menuHelp").Exists(100));
    EXPECT_FALSE(visible("menuHelp", 30));
    EXPECT_EQ(menu("menuHelp")[200].menu(), main->MenuWidget(QStringLiteral("menuHelpGroup18")));
    EXPECT_TRUE(menu("menuHelpGroup18").Exists(50));
    EXPECT_FALSE(visible("menuHelpGroup18", 50));
    EXPECT_FALSE(menu("menuHelp").Exists(201));
}

TEST_F(MenuTest, EntriesWithoutACommandAreDisabled)
{
    // A hidden entry reads as disabled whatever it offers.
    for (const kvb::MenuEntry& entry : kvb::MenuEntries()) {
        if (entry.visible)
            EXPECT_EQ(enabled(entry.array, entry.index), main->OffersCommand(QString::fromLatin1(entry.array), entry.index))
                << entry.array << "(" << entry.index << ")";
    }
    EXPECT_TRUE(main->OffersCommand(QStringLiteral("MenuUtil"), 80));
    EXPECT_TRUE(enabled("MenuUtil", 22));
    EXPECT_FALSE(enabled("MenuCompta", 13));
    EXPECT_TRUE(enabled("MenuCompta", 38));
    EXPECT_FALSE(enabled("MenuTaxe", 1));
    EXPECT_FALSE(enabled("menuHelp", 7));
    EXPECT_FALSE(enabled("MenuUtil", 7));
    EXPECT_TRUE(enabled("MenuBar", 1));
    EXPECT_TRUE(enabled("MenuFen", 1));

    // The opening of a year enables by its rules only what is built.
    openYear();
    main->MenuBar_Click(1);
    EXPECT_FALSE(enabled("MenuCompta", 13));
    EXPECT_TRUE(enabled("MenuCompta", 12)) << "the bank reconciliation has its command";
    EXPECT_FALSE(enabled("MenuCompta", 29));
    EXPECT_FALSE(enabled("MenuConsulte", 2));
}

} // namespace
