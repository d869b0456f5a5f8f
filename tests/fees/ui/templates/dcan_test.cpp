// "Traitement des canevas..." driven offscreen from the fee menu: a new template from VENTE, its
// lines edited, added and moved, saved under a name asked for, and the deletion that refuses a
// reference template.
#include "core/ui/forms/menus/mainmenus.h"
#include "fees/ui/dialogs/dajouttaxe.h"
#include "tests/fees/ui/templates/dcanfixture.h"
#include "tests/support/whenshownmodal.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>

#include <map>

namespace {

using kvb::CanCol;
using kvb::DCan;
using kvb::DOpenSav;

using DCanTest = kvbtest::DCanTest;

TEST_F(DCanTest, NewFromATemplateEditedAddedMovedAndSavedUnderANewName)
{
    ASSERT_TRUE(commands.Run("MenuTaxe", 12));
    DCan* window = platform::ui::FindForm<DCan>();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->Caption(), "Traitement des canevas : ");

    kvbtest::WhenShownModal<DOpenSav>([](DOpenSav& dialog) {
        EXPECT_EQ(dialog.Caption(), "Nouveau...");
        EXPECT_EQ(dialog.lCom->text(), QString::fromUtf8("Sélectionner le canevas de départ :"));
        EXPECT_EQ(dialog.Command1[0]->text(), "Nouveau");
        EXPECT_EQ(dialog.List1->count(), 2);
        Choose(dialog, "VENTE");
    });
    ASSERT_TRUE(commands.Run("MenuCanevas", 2));
    EXPECT_TRUE(window->doc.fileName.isEmpty()) << "an untitled copy";
    EXPECT_EQ(Column(*window, CanCol::Compte), "44220000 47100000 47200000 70620000 44566000");
    EXPECT_TRUE(window->Text1->isVisible()) << "the edit opens on the first cell";

    ClickCell(*window, 2, int(CanCol::Nature));
    ASSERT_TRUE(window->Text1->isVisible());
    window->Text1->setText(QString::fromUtf8("Débours divers"));
    QTest::keyClick(window->Text1, Qt::Key_Return);
    EXPECT_EQ(window->MSFlexGrid1->item(1, int(CanCol::Nature))->text(), QString::fromUtf8("Débours divers"));
    EXPECT_EQ(window->edit, (kvb::CanCell{2, 3})) << "Enter moves one cell right";
    window->Text1->setText(QStringLiteral("2;3"));
    dialogs.AnswerMsgBox(platform::ui::vbOK, QString::fromUtf8("Le point-virgule n'est pas autorisé !"));
    QTest::keyClick(window->Text1, Qt::Key_Return);
    EXPECT_EQ(window->edit, (kvb::CanCell{2, 3})) << "a refused value keeps the edit";
    window->Text1->setText(QStringLiteral("2+3"));
    QTest::keyClick(window->Text1, Qt::Key_Return);
    EXPECT_EQ(window->MSFlexGrid1->item(1, int(CanCol::Qte))->text(), "5");

    kvbtest::WhenShownModal<kvb::DAjoutTaxe>([](kvb::DAjoutTaxe& dialog) {
        dialog.Text1[0]->setText("70640000");
        dialog.Text1[1]->setText("Frais de dossier");
        dialog.Command1[0]->click();
    });
    window->Command1[0]->click();
    EXPECT_EQ(Column(*window, CanCol::Compte), "44220000 47100000 47200000 70620000 70640000 44566000");
    EXPECT_EQ(window->edit, (kvb::CanCell{5, 3})) << "the edit opens on the new line's quantity";
    QTest::keyClick(window->Text1, Qt::Key_Escape);

    ClickCell(*window, 3, 0);
    EXPECT_FALSE(window->Text1->isVisible()) << "the number column opens no edit";
    EXPECT_EQ(window->MSFlexGrid1->selectedRanges().size(), 1) << "the line is highlighted";
    EXPECT_TRUE(window->Command1[1]->isEnabled());
    window->Command1[3]->click();
    EXPECT_EQ(Column(*window, CanCol::Compte), "44220000 47200000 47100000 70620000 70640000 44566000");
    EXPECT_EQ(Column(*window, CanCol::Num), "01 02 03 04 05 06");

    kvbtest::WhenShownModal<DOpenSav>([](DOpenSav& dialog) {
        EXPECT_EQ(dialog.Caption(), "Enregistrer sous...");
        dialog.fName->setText("..\\VENTE2");
        dialog.Command1[0]->click();
        EXPECT_TRUE(dialog.isVisible()) << "a name that leaves its folder is refused";
        dialog.fName->setText("VENTE2");
        dialog.Command1[0]->click();
    });
    dialogs.AnswerMsgBox(platform::ui::vbOK, "Ce nom n'est pas valide");
    ASSERT_TRUE(commands.Run("MenuCanevas", 5));
    EXPECT_EQ(window->doc.fileName, "VENTE2.can");
    EXPECT_EQ(window->Caption(), "Traitement des canevas : VENTE2");
    const QString saved = kvb::ReadFileText(kvb::FeeTemplateFolder(0) + "VENTE2.can");
    EXPECT_TRUE(saved.contains(QString::fromUtf8("47200000.Frais;2;;;;\r\n47100000.Débours divers;5;;;;\r\n70620000.Emoluments;1;;;1;\r\n"
                                                 "70640000.Frais de dossier;;;;;\r\n")))
        << saved.toStdString();
    EXPECT_FALSE(window->doc.modified);
}

TEST_F(DCanTest, TheMenuButtonKeepsTheFileEntriesCaptionsAndDisablesThemWithoutADocument)
{
    std::map<int, std::pair<QString, bool>> items;
    kvb::InstallMainMenus({.setItem = [&items](const QString& array, int index, const QString& caption,
                                               bool enabled) {
                               if (array == "MenuCanevas")
                                   items[index] = {caption, enabled};
                           },
                           .loadItems = {},
                           .popupUnder = [](const QString&, QWidget&) {}});
    ASSERT_TRUE(commands.Run("MenuTaxe", 12));
    DCan* window = platform::ui::FindForm<DCan>();
    ASSERT_NE(window, nullptr);
    window->MenuClick();
    kvb::InstallMainMenus({});
    using Item = std::pair<QString, bool>;
    EXPECT_EQ(items[4], Item("Fermer", false));
    EXPECT_EQ(items[5], Item("Enregistrer", false));
    EXPECT_EQ(items[6], Item("Enregistrer sous...", false));
}

TEST_F(DCanTest, DeletionRefusesAReferenceTemplate)
{
    ASSERT_TRUE(commands.Run("MenuTaxe", 12));
    int shown = 0;
    std::function<void(DOpenSav&)> pick = [&shown, &pick](DOpenSav& dialog) {
        ++shown;
        EXPECT_EQ(dialog.Caption(), "Supprimer...");
        if (shown == 1) {
            for (int i = 0; i < dialog.List2->count(); ++i)
                dialog.List2->item(i)->setSelected(dialog.List2->item(i)->text() == "TRESOR");
            kvbtest::WhenShownModal<DOpenSav>(pick);
            dialog.Command1[0]->click();
        } else {
            dialog.Command1[1]->click();
        }
    };
    kvbtest::WhenShownModal<DOpenSav>(pick);
    dialogs.AnswerMsgBox(platform::ui::vbOK, QString::fromUtf8("canevas de référence"));
    ASSERT_TRUE(commands.Run("MenuCanevas", 8));
    EXPECT_EQ(shown, 2) << "the dialog comes back after the refusal";
    EXPECT_TRUE(QFile::exists(platform::MapPath(kvb::FeeTemplateFolder(0) + "TRESOR.can")));
    EXPECT_EQ(Count("SELECT COUNT(*) FROM MODIFPARAM"), 0);
}

} // namespace
