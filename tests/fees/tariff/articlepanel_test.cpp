#include "fees/tariff/articlepanel.h"
#include "fees/tariff/articlerows.h"
#include "tests/fees/tariff/tariffschemafixture.h"

#include <gtest/gtest.h>

namespace {

class ArticlePanelTest : public kvbtest::TariffSchemaTest {
protected:
    kvb::ArticlePanel panelOf(int millesime, int number, bool horsStat = false)
    {
        kvb::ArticleRow row;
        EXPECT_TRUE(kvb::ReadArticleRow(millesime, number, row)) << number;
        return kvb::FillArticleTooltipT5(&row, horsStat);
    }
};

TEST_F(ArticlePanelTest, TitlesAndNotesFollowTheArticle)
{
    Article({.number = 1, .reference = "A. 444-1", .lib = " Vente ", .value = "S;3,870;6500;1,596;", .cappable = 1, .tab5 = "LF"});
    Article({.number = 2, .reference = "A. 444-2", .value = "230,77", .kind = 2, .minimum = 1, .tab5 = " 57"});
    Article({.number = 3, .reference = "A. 444-3"});
    kvb::ArticlePanel panel = panelOf(1, 1, true);
    EXPECT_TRUE(panel.shown);
    EXPECT_EQ(panel.title, QStringLiteral("Art. A. 444-1 (Livre Foncier) :"));
    EXPECT_EQ(panel.labelArt, QStringLiteral("Vente"));
    EXPECT_EQ(panel.titleCalcul, QStringLiteral("Calcul (sujet à écrètement) :"));
    EXPECT_EQ(panel.libDecret, QStringLiteral("Décret du 26/02/2016\u00A0"));
    EXPECT_TRUE(panel.horsStatCsn);

    panel = panelOf(1, 2);
    EXPECT_EQ(panel.title, QStringLiteral("Art. A. 444-2 (numéro 57 du tableau 5) :"));
    EXPECT_EQ(panel.titleCalcul, QStringLiteral("Calcul (règle du minimum applicable) :"));
    EXPECT_EQ(panel.calcul, QStringLiteral("Emolument fixe d'acte de 230,77 EUR."));
    EXPECT_FALSE(panel.serieShown);

    panel = panelOf(1, 3);
    EXPECT_EQ(panel.calcul, QStringLiteral("Calcul non défini !"));
    EXPECT_FALSE(kvb::FillArticleTooltipT5(nullptr, false).shown);
}

TEST_F(ArticlePanelTest, ScalesBecomeRowsOfBrackets)
{
    Article({.prefix = "D2020_", .number = 1, .reference = "A. 444-91", .value = "S;3,945;6500;1,627;17000;1,085;"});
    Article({.prefix = "D2020_", .number = 2, .reference = "A. 444-92", .value = "S;0,5;"});
    Article({.prefix = "D2020_", .number = 3, .reference = "A. 444-93", .value = "10;100|20;0", .kind = 2});
    Article({.prefix = "D2020_", .number = 4, .reference = "A. 444-94", .value = "S;1;", .modTaux = "-0,5", .modFixe = "-12"});
    Article({.prefix = "D2020_", .number = 5, .reference = "A. 444-95", .value = "50;10000|S;1;", .kind = 1});

    kvb::ArticlePanel panel = panelOf(2, 1);
    EXPECT_TRUE(panel.serieShown);
    EXPECT_EQ(panel.tranche[0], QStringLiteral("Tranches d'assiette"));
    EXPECT_EQ(panel.tranche[1], QStringLiteral("De 0 EUR à 6 500 EUR"));
    EXPECT_EQ(panel.tranche[2], QStringLiteral("De 6 500 EUR à 17 000 EUR"));
    EXPECT_EQ(panel.tranche[3], QStringLiteral("Plus de 17 000 EUR"));
    EXPECT_EQ(panel.taux[1], QStringLiteral("3,9450 %"));
    EXPECT_EQ(panel.calcul, QStringLiteral("L'émolument proportionnel se calcule selon le barême ci-dessous :"));
    EXPECT_EQ(panel.libDecret, QStringLiteral("Décret du 28/02/2020\u00A0"));

    EXPECT_EQ(panelOf(2, 2).tranche[1], QStringLiteral("Assiette en totalité"));

    panel = panelOf(2, 3);
    EXPECT_EQ(panel.tranche[0], QStringLiteral("Suivant la valeur de l'assiette"));
    EXPECT_EQ(panel.taux[0], QStringLiteral("Emolument"));
    EXPECT_EQ(panel.taux[1], QStringLiteral("10,00 EUR"));
    EXPECT_EQ(panel.tranche[2], QStringLiteral("Plus de 100 EUR"));
    EXPECT_EQ(panel.calcul, QStringLiteral("L'émolument fixe se calcule selon le barême ci-dessous :"));

    EXPECT_EQ(panelOf(2, 4).calcul, QStringLiteral("L'émolument proportionnel se calcule selon le barême ci-dessous, diminué de "
                                                   "0,500\u00A0% sur la totalité de l'assiette et diminué de 12,00 EUR : "));
    EXPECT_EQ(panelOf(2, 5).calcul, QStringLiteral("Jusqu'à 10 000 EUR d'assiette, l'émolument est de 50,00 EUR.\nAu-delà, "
                                                   "l'émolument proportionnel se calcule selon le barême suivant :"));
}

TEST_F(ArticlePanelTest, AnEnterableArticleOrAReferenceShowsNoTable)
{
    Article({.number = 1, .reference = "A. 444-170", .value = "S;1;", .kind = 2, .enterable = 1});
    Article({.number = 2, .reference = "A. 444-171", .value = "S;1;", .renvoi = "Voir l'article A. 444-91"});
    kvb::ArticlePanel panel = panelOf(1, 1);
    EXPECT_FALSE(panel.serieShown);
    EXPECT_EQ(panel.calcul, QStringLiteral("L'émolument fixe calculé manuellement doit être saisi dans la colonne prix."));
    panel = panelOf(1, 2);
    EXPECT_FALSE(panel.serieShown);
    EXPECT_EQ(panel.calcul, QStringLiteral("Voir l'article A. 444-91"));
}

TEST_F(ArticlePanelTest, ListMarksShowCapsByTariff)
{
    const struct {
        kvbtest::TariffArticle article;
        const char* cat;
        const char* e;
        const char* m;
        const char* r2016;
        const char* r2020;
    } cases[] = {
        {{.number = 1, .reference = "A1", .value = "10", .kind = 2, .minimum = 1, .r10 = 1}, "FIXE", "", "M", "max 10%", "max 20%"},
        {{.number = 2, .reference = "A2", .value = "S;25;", .minimum = 1, .r10 = 1, .r40 = 1}, "PROP.", "", "", "max 40%", "max 40%"},
        {{.number = 3, .reference = "A3", .value = "10", .kind = 3, .cappable = 1, .minimum = 1}, "FORM.", "E", "", "", ""},
        {{.number = 4, .reference = "A4", .kind = 4}, "HONO.", "", "", "", ""},
    };
    for (const auto& c : cases) {
        Article(c.article);
        kvb::ArticleRow row;
        ASSERT_TRUE(kvb::ReadArticleRow(1, c.article.number, row));
        EXPECT_EQ(kvb::ArticleCategoryLabel(row.kind), QString::fromLatin1(c.cat));
        EXPECT_EQ(kvb::ArticleCappingMark(row), QString::fromLatin1(c.e));
        EXPECT_EQ(kvb::ArticleMinimumMark(row), QString::fromLatin1(c.m)) << c.article.number;
        EXPECT_EQ(kvb::ArticleReductionMark(row, 1), QString::fromLatin1(c.r2016));
        EXPECT_EQ(kvb::ArticleReductionMark(row, 2), QString::fromLatin1(c.r2020));
    }
}

TEST_F(ArticlePanelTest, ACorrectionWritesTheValueAndTheFlags)
{
    Article({.prefix = "D2020_", .number = 7, .reference = "A. 444-7", .value = "10", .kind = 2, .tab5 = "12"});
    Article({.prefix = "D2020_", .number = 8, .reference = "A. 444-8"});
    kvb::ArticleRow row;
    ASSERT_TRUE(kvb::ReadArticleRow(2, 7, row));
    EXPECT_EQ(kvb::ArticleCorrectionTitle(row), QStringLiteral("Art. A. 444-7 (numéro 12 du tableau 5) :"));
    kvb::CorrectArticle(row, "12,5", true, false, true);
    QString value;
    ASSERT_TRUE(kvb::ReadArticleTariffValue(row, value));
    EXPECT_EQ(value, "12,5");
    ASSERT_TRUE(kvb::ReadArticleRow(2, 7, row));
    EXPECT_EQ(row.ecretable, 1);
    EXPECT_EQ(row.saisissable, 0);
    EXPECT_EQ(row.minimum, 1);
    ASSERT_TRUE(kvb::ReadArticleRow(2, 8, row));
    EXPECT_FALSE(kvb::ReadArticleTariffValue(row, value));
}

} // namespace
