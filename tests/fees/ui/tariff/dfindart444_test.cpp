#include "fees/tariff/articlesearch.h"
#include "fees/ui/note/articlepanelview.h"
#include "fees/ui/tariff/dfindart444.h"
#include "platform/ui/controls/gridview.h"
#include "platform/uiservices/dialogservice.h"
#include "tests/fees/tariff/tariffschemafixture.h"
#include "tests/support/dialogscript.h"
#include "tests/support/whenshownmodal.h"

#include <QComboBox>
#include <QItemSelectionModel>
#include <QPushButton>
#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class DFindArt444Test : public kvbtest::TariffSchemaTest {
protected:
    void SetUp() override
    {
        TariffSchemaTest::SetUp();
        Article({.prefix = "D2020_", .number = 5, .reference = "A. 444-5", .lib = "vente", .value = "S;1;"});
        Article({.prefix = "D2020_", .number = 6, .reference = "A. 444-6", .lib = "vente en l'état", .kind = 2, .r10 = 1});
        Article({.prefix = "D2020_", .number = 7, .reference = "A. 444-7", .lib = "vente à terme", .kind = 2});
    }

    kvbtest::DialogScript dialogs;
};

TEST_F(DFindArt444Test, TheOnlyHitIsTakenWithoutTheDialogAndNoneGivesZero)
{
    EXPECT_EQ(kvb::FindArt444("A444-5", 0, 2, false, false, false), 5);
    EXPECT_EQ(kvb::FindArt444("inconnu", 0, 2, false, false, false), 0);
}

TEST_F(DFindArt444Test, ADoubleClickChoosesAndEscapeLeavesWithoutChoice)
{
    kvbtest::WhenShownModal<kvb::DFindArt444>([](kvb::DFindArt444& dialog) {
        EXPECT_EQ(dialog.Caption(), QStringLiteral("Recherche d'un article du décret du 28 février 2020"));
        EXPECT_EQ(dialog.GridCaption->text(),
                  QStringLiteral("Emol. fixes' contenant 'vente' dans la colonne 'Libellé' : 2 article(s) trouvé(s) Emol. fixes'"));
        EXPECT_FALSE(dialog.PictCombo1->isEnabled()) << "the category is locked";
        EXPECT_EQ(platform::CStr(dialog.Data1.Cell(0, 6)), QStringLiteral("max 20%"));
        EXPECT_EQ(dialog.T5_Picture->T5_Title->text(), QStringLiteral("Art. A. 444-6 :"));
        dialog.Data1.SetRow(1);
        dialog.SSDBGrid1_DblClick();
    });
    EXPECT_EQ(kvb::FindArt444("vente", 2, 2, true, true, false), 7);

    kvbtest::WhenShownModal<kvb::DFindArt444>([](kvb::DFindArt444& dialog) { QTest::keyClick(&dialog.Text1, Qt::Key_Escape); });
    EXPECT_EQ(kvb::FindArt444("vente", 0, 2, false, false, false), -1);
}

TEST_F(DFindArt444Test, AMultipleSelectionFillsTheSharedTextOrIsKeptOnCancel)
{
    kvb::ArticlesSelectionnes() = QStringLiteral("ancienne");
    kvbtest::WhenShownModal<kvb::DFindArt444>([this](kvb::DFindArt444& dialog) {
        EXPECT_TRUE(kvb::ArticlesSelectionnes().isEmpty()) << "emptied as the dialog loads";
        EXPECT_FALSE(dialog.Picture1->isHidden());
        dialog.SSDBGrid1->selectRow(2);
        dialog.SSDBGrid1->selectionModel()->select(dialog.SSDBGrid1->model()->index(0, 0),
                                                   QItemSelectionModel::Select | QItemSelectionModel::Rows);
        dialogs.AnswerMsgBox(platform::ui::vbCancel, "Voulez-vous ajouter les 2 articles sélectionnés ?");
        dialog.close();
        EXPECT_TRUE(dialog.isVisible()) << "Cancel keeps the dialog and its selection";
        dialogs.AnswerMsgBox(platform::ui::vbYes, "Voulez-vous ajouter les 2 articles sélectionnés ?");
        dialog.Command2->click();
    });
    EXPECT_EQ(kvb::FindArt444("vente", 0, 2, false, false, true), -100);
    EXPECT_EQ(kvb::ArticlesSelectionnes(), QStringLiteral("7\t5"));

    kvbtest::WhenShownModal<kvb::DFindArt444>([](kvb::DFindArt444& dialog) {
        dialog.SSDBGrid1->selectRow(1);
        dialog.close();
    });
    EXPECT_EQ(kvb::FindArt444("vente", 0, 2, false, false, true), -1) << "one row selected at closing is no choice";
}

} // namespace
