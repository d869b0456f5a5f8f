#include "core/records/tariff/tariffreductionbrackets.h"
#include "core/settings/globalsettings.h"
#include "fees/ui/tariff/dfindart444.h"
#include "fees/ui/tariff/dremmodeval.h"
#include "fees/ui/tariff/dremmodtaux.h"
#include "platform/ui/controls/gridview.h"
#include "tests/core/questionscript.h"
#include "tests/fees/note/feereductionfixture.h"
#include "tests/fees/tariff/tariffschemafixture.h"
#include "tests/support/dialogscript.h"
#include "tests/support/whenshownmodal.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

namespace {

class DRemModTauxTest : public kvbtest::FeeReductionTest {
protected:
    void SetUp() override
    {
        FeeReductionTest::SetUp();
        kvb::Settings().BookCurrency = QStringLiteral("EUR");
    }

    int Count(const char* sql) { return platform::CLng(db.OpenRecordset(QString::fromLatin1(sql)).Value(u"N")); }

    kvbtest::DialogScript dialogs;
};

TEST_F(DRemModTauxTest, RuleCreatedThroughTheWindow)
{
    kvbtest::WhenShownModal<kvb::DRemModTaux>([](kvb::DRemModTaux& w) {
        EXPECT_EQ(w.Caption(), u"Nouvelle règle de remise (décret du 28 février 2020)"_qs);
        EXPECT_EQ(w.Text1[0].text(), u"001"_qs);
        EXPECT_FALSE(w.Text2[0].isEnabled());
        EXPECT_EQ(w.Text2[0].text(), u"100 000,00"_qs);
        EXPECT_FALSE(w.Text2[1].isVisible());
        w.Text1[1].setText(QStringLiteral("Ventes 2023"));
        w.Text1[3].setText(QStringLiteral("31/12/2023"));
        w.Text3[0].setText(QStringLiteral("10"));
        w.Command1[2].click();
        EXPECT_TRUE(w.Text2[1].isVisible());
        w.Text2[1].setText(QStringLiteral("600000"));
        w.Text3[1].setText(QStringLiteral("20"));
        w.Command1[0].click();
    });
    EXPECT_TRUE(kvb::OpenRemModRule(-1, 2));
    EXPECT_EQ(Count("SELECT COUNT(*) AS N FROM D2020_REMMOD WHERE LIB='Ventes 2023' AND TRI=1"), 1);
    const int rule = Count("SELECT MAX(NUM) AS N FROM D2020_REMMOD");
    EXPECT_EQ(kvb::GetRemModRuleText(rule, 2), u"100 000,00=10,00;600 000,00=20,00"_qs);
}

// A blank box left for "Fermer" is no error; a wrong value left is told as every box tells it.
TEST_F(DRemModTauxTest, ABoxIsCheckedOnLeavingOnlyWhenItHoldsAText)
{
    kvbtest::WhenShownModal<kvb::DRemModTaux>([this](kvb::DRemModTaux& w) {
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
        w.Text1[1].setFocus();
        w.Text1[3].setFocus();
        EXPECT_TRUE(dialogs.Asked().empty());
        EXPECT_TRUE(w.Text1[3].hasFocus());

        dialogs.AnswerMsgBox(platform::ui::vbOK, "Date invalide !");
        w.Text1[3].setText(QStringLiteral("31/02"));
        w.Text1[1].setFocus();
        ASSERT_EQ(dialogs.Asked().size(), 1u);
        EXPECT_EQ(dialogs.Asked()[0].title, u"Saisie incorrecte"_qs);
        EXPECT_TRUE(w.Text1[3].hasFocus());
        w.Command1[1].click();
    });
    EXPECT_FALSE(kvb::OpenRemModRule(-1, 2));
}

TEST_F(DRemModTauxTest, RuleEvaluatedOnItsArticle)
{
    const int rule = Rule("", 2, "01/01/2023", "31/12/2023", {40}, {{150000, 10}, {600000, 20}}, "Ventes");
    kvbtest::QuestionScript questions;
    questions.Answer(36, 1, {{"Text1(64)", "1 000 000"}});
    kvbtest::WhenShownModal<kvb::DRemModTaux>([](kvb::DRemModTaux& w) {
        EXPECT_EQ(w.Text1[1].text(), u"Ventes"_qs);
        ASSERT_EQ(w.SSDBGrid1->rowCount(), 1);
        EXPECT_EQ(w.SSDBGrid1->item(0, 1)->text(), u"A. 444-91"_qs);
        EXPECT_EQ(w.SSDBGrid1->item(0, 4)->text(), u"max 10%"_qs);
        EXPECT_FALSE(w.Command1[7].isEnabled());
        w.SSDBGrid1->setCurrentCell(0, 1);
        ASSERT_TRUE(w.Command1[7].isEnabled());
        kvbtest::WhenShownModal<kvb::DRemModEval>([](kvb::DRemModEval& e) {
            EXPECT_EQ(e.Caption(), u"Evaluation de la règle appliquée à l'article A. 444-91 (décret du 26 février 2016)"_qs);
            EXPECT_EQ(e.Label2[1].text(), u"1 000 000,00"_qs);
            // 893,81 for the first 60 000, then 940 000 x 0,814 % = 7 651,60.
            EXPECT_EQ(e.Label2[3].text(), u"8 545,41."_qs);
            // Both brackets held to 10 %: 450 000 x 0,814 % = 3 663,00 gives 366,30, 400 000 x 0,814 %
            // = 3 256,00 gives 325,60.
            EXPECT_EQ(e.Label2[5].text(), u"691,90 EUR"_qs);
            EXPECT_TRUE(e.Label1->text().contains(u"soit une remise de 325,60"_qs));
            EXPECT_FALSE(e.PictContext->isVisible());
            e.Command1->click();
        });
        w.Command1[7].click();
        w.Command1[1].click();
    });
    EXPECT_FALSE(kvb::OpenRemModRule(rule, 1));
}

TEST_F(DRemModTauxTest, FortyPercentContextTickedInTheEvaluation)
{
    SetR40(40);
    const int rule = Rule("", 2, "01/01/2023", "31/12/2023", {40}, {{150000, 10}, {10000000, 40}}, "Grandes ventes");
    kvbtest::QuestionScript questions;
    questions.Answer(36, 1, {{"Text1(64)", "12 000 000"}});
    kvbtest::WhenShownModal<kvb::DRemModTaux>([](kvb::DRemModTaux& w) {
        EXPECT_EQ(w.SSDBGrid1->item(0, 4)->text(), u"max 40%"_qs);
        w.SSDBGrid1->setCurrentCell(0, 1);
        kvbtest::WhenShownModal<kvb::DRemModEval>([](kvb::DRemModEval& e) {
            // Held to 10 % first: 9 850 000 x 0,814 % = 80 179,00 and 2 000 000 x 0,814 % = 16 280,00
            // give 8 017,90 + 1 628,00; the context box offers 40 % above ten millions: + 6 512,00.
            EXPECT_EQ(e.Label2[5].text(), u"9 645,90 EUR"_qs);
            ASSERT_TRUE(e.PictContext->isVisible());
            e.Check1->click();
            EXPECT_EQ(e.Label2[5].text(), u"14 529,90 EUR"_qs);
            EXPECT_TRUE(e.Label1->text().contains(u"au taux de 40,00 %"_qs));
            e.Check1->click();
            EXPECT_EQ(e.Label2[5].text(), u"9 645,90 EUR"_qs);
            e.Command1->click();
        });
        w.Command1[7].click();
        w.Command1[1].click();
    });
    kvb::OpenRemModRule(rule, 1);
}

TEST_F(DRemModTauxTest, UsedRuleOpensLocked)
{
    const int rule = Rule("", 2, "01/01/2023", "31/12/2023", {40}, {{150000, 10}}, "Ventes");
    db.Execute("INSERT INTO REMOBLI (NUMJTX, NUMREMMOD, NUMTAXENOT) VALUES (5, ?, 40)", {rule});
    dialogs.AnswerMsgBox(platform::ui::vbOK, QStringLiteral("il a été utilisé dans 1 remise(s) de taxe"));
    kvbtest::WhenShownModal<kvb::DRemModTaux>([](kvb::DRemModTaux& w) {
        EXPECT_FALSE(w.Text3[0].isEnabled());
        EXPECT_FALSE(w.Text1[1].isEnabled());
        EXPECT_FALSE(w.Command1[2].isEnabled());
        EXPECT_TRUE(w.Text1[3].isEnabled());
        EXPECT_TRUE(w.Command1[8].isVisible());
        w.Command1[1].click();
    });
    kvb::OpenRemModRule(rule, 1);
}

// The full tariff schema, as the article search reads it: two proportional emoluments, one of
// them typed by hand, and a fixed one.
class DRemModTauxArticlesTest : public kvbtest::TariffSchemaTest {
protected:
    void SetUp() override
    {
        TariffSchemaTest::SetUp();
        Article({.number = 5, .reference = "A. 444-5", .lib = "vente", .r10 = 1});
        Article({.number = 6, .reference = "A. 444-6", .lib = "vente en l'état", .enterable = 1, .r10 = 1});
        Article({.number = 7, .reference = "A. 444-7", .lib = "vente à terme", .kind = 2});
    }

    kvbtest::DialogScript dialogs;
};

TEST_F(DRemModTauxArticlesTest, ArticlesAddedThroughTheSearch)
{
    kvbtest::WhenShownModal<kvb::DRemModTaux>([this](kvb::DRemModTaux& w) {
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
        w.Text1[1].setText(QStringLiteral("Ventes"));
        w.Text1[3].setText(QStringLiteral("31/12/2024"));
        w.Text3[0].setText(QStringLiteral("10"));
        EXPECT_FALSE(w.PictAjoutArt->isVisible());
        ASSERT_TRUE(w.Command1[6].isEnabled());
        w.Command1[6].click();
        ASSERT_TRUE(w.PictAjoutArt->isVisible());
        EXPECT_TRUE(w.Text1[4].hasFocus());
        EXPECT_TRUE(w.PictHelpColTarif->isVisible());
        EXPECT_TRUE(w.PictHelpColTarif->text().startsWith(u"Saisir un libellé, ou A<xx>"_qs));

        // The whole list of proportional emoluments, both chosen: the one typed by hand is skipped
        // without a word.
        kvbtest::WhenShownModal<kvb::DFindArt444>([this](kvb::DFindArt444& search) {
            EXPECT_FALSE(search.PictCombo1->isEnabled()) << "the category is locked";
            EXPECT_EQ(search.Combo1->currentIndex(), 1);
            ASSERT_EQ(search.Data1.Rows(), 2);
            search.SSDBGrid1->selectAll();
            dialogs.AnswerMsgBox(platform::ui::vbYes, "Voulez-vous ajouter les 2 articles sélectionnés ?");
            search.Command2->click();
        });
        w.Text1[4].setText(QStringLiteral("*"));
        QTest::keyClick(&w.Text1[4], Qt::Key_Return);
        EXPECT_FALSE(w.PictAjoutArt->isVisible());
        EXPECT_FALSE(w.PictHelpColTarif->isVisible());
        EXPECT_EQ(w.focusWidget(), &w.Command1[6]) << "the focus goes back to the button";
        ASSERT_EQ(w.SSDBGrid1->rowCount(), 1);
        EXPECT_EQ(w.SSDBGrid1->item(0, 1)->text(), u"A. 444-5"_qs);

        // The same article alone, even as the only match, is picked in the dialog and refused.
        w.Command1[6].click();
        kvbtest::WhenShownModal<kvb::DFindArt444>([](kvb::DFindArt444& search) {
            ASSERT_EQ(search.Data1.Rows(), 1);
            search.SSDBGrid1->selectRow(0);
            search.Command2->click();
        });
        dialogs.AnswerMsgBox(platform::ui::vbOK, "Cet article ne peut pas être inclus dans les remises car aucun calcul d'émoluments ne lui est associé.");
        w.Text1[4].setText(QStringLiteral("A6"));
        QTest::keyClick(&w.Text1[4], Qt::Key_Return);
        EXPECT_EQ(w.SSDBGrid1->rowCount(), 1);
        EXPECT_FALSE(w.PictAjoutArt->isVisible());
        w.Command1[0].click();
    });
    EXPECT_TRUE(kvb::OpenRemModRule(-1, 1));
    EXPECT_EQ(Count("SELECT COUNT(*) FROM REMMODART"), 1);
    EXPECT_EQ(Count("SELECT NUMTAXENOT FROM REMMODART"), 5);
}

TEST_F(DRemModTauxArticlesTest, LeavingTheArticleBoxClosesThePanelOrSearches)
{
    kvbtest::WhenShownModal<kvb::DRemModTaux>([](kvb::DRemModTaux& w) {
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
        w.Text1[1].setText(QStringLiteral("Ventes"));
        w.Text1[3].setText(QStringLiteral("31/12/2024"));
        w.Command1[6].click();
        ASSERT_TRUE(w.Text1[4].hasFocus());
        w.Text1[3].setFocus();
        EXPECT_FALSE(w.PictAjoutArt->isVisible()) << "a blank box just closes the panel";
        EXPECT_TRUE(w.Text1[3].hasFocus());
        EXPECT_EQ(w.SSDBGrid1->rowCount(), 0);

        w.Command1[6].click();
        kvbtest::WhenShownModal<kvb::DFindArt444>([](kvb::DFindArt444& search) {
            search.SSDBGrid1->selectRow(0);
            search.Command2->click();
        });
        w.Text1[4].setText(QStringLiteral("A5"));
        w.Text1[3].setFocus();
        EXPECT_FALSE(w.PictAjoutArt->isVisible());
        ASSERT_EQ(w.SSDBGrid1->rowCount(), 1);
        EXPECT_EQ(w.SSDBGrid1->item(0, 1)->text(), u"A. 444-5"_qs);
        w.Command1[1].click();
    });
    EXPECT_FALSE(kvb::OpenRemModRule(-1, 1));
}

} // namespace
