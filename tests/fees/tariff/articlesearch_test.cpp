#include "fees/tariff/articlerows.h"
#include "fees/tariff/articlesearch.h"
#include "tests/fees/tariff/tariffschemafixture.h"

#include <gtest/gtest.h>

namespace {

class ArticleSearchTest : public kvbtest::TariffSchemaTest {
protected:
    void SetUp() override
    {
        TariffSchemaTest::SetUp();
        Article({.number = 5, .reference = "A. 444-5", .lib = "vente d'immeuble", .tab5 = "54"});
        Article({.number = 6, .reference = "A. 444-59", .lib = "donation entre époux", .kind = 2, .tab5 = "194"});
        Article({.number = 7, .reference = "A. 444-X", .lib = "prêt", .kind = 3});
        Article({.number = 8, .reference = "A. 444-8", .lib = "l'acte d'o'brien", .kind = 2});
        Article({.number = 9, .reference = "A. 444-9", .lib = "copie [page] à 50% ? n#1 *", .kind = 2});
    }

    QList<int> found(const QString& text, int category)
    {
        const kvb::ArticleSearch search = kvb::BuildArticleSearch(text, category);
        QList<int> numbers;
        for (const kvb::ArticleRow& row : kvb::ReadArticleRows(1, search.condition, search.params))
            numbers << row.numTaxeNot;
        return numbers;
    }
};

TEST_F(ArticleSearchTest, TheFormsOfTheTextChooseTheColumn)
{
    const struct {
        const char* typed;
        const char* shown;
        const char* column;
        const char* searched;
    } cases[] = {
        {" A.444-5 ", "A444-5", "dans la colonne 'Article'", "444-5"},
        {"A,444-5", "A444-5", "dans la colonne 'Article'", "444-5"},
        {"a444-5", "a444-5", "dans la colonne 'Article'", "444-5"},
        {"AX", "AX", "dans la colonne 'Article'", "X"},
        {"ABC", "ABC", "dans la colonne 'Libellé'", "ABC"},
        {"T194", "T194", "dans la colonne 'T5'", "194"},
        {"T", "T", "dans la colonne 'Libellé'", "T"},
        {"Tva", "Tva", "dans la colonne 'Libellé'", "Tva"},
    };
    for (const auto& c : cases) {
        const kvb::ArticleSearch search = kvb::BuildArticleSearch(QString::fromUtf8(c.typed), 0);
        EXPECT_EQ(search.text, QString::fromUtf8(c.shown)) << c.typed;
        EXPECT_EQ(search.columnPhrase, QString::fromUtf8(c.column)) << c.typed;
        EXPECT_EQ(search.searched, QString::fromUtf8(c.searched)) << c.typed;
    }
    EXPECT_EQ(kvb::ArticleSearchCaption(kvb::BuildArticleSearch("A444-5", 2), 2, 3),
              QStringLiteral("Emol. fixes' contenant '444-5' dans la colonne 'Article' : 3 article(s) trouvé(s) Emol. fixes'"));
    EXPECT_EQ(kvb::ArticleSearchCaption(kvb::BuildArticleSearch("zzz", 0), 0, 0), QStringLiteral("Aucun article trouvé !"));
}

TEST_F(ArticleSearchTest, SearchesFindByColumnCategoryAndLabelWithoutAccents)
{
    EXPECT_EQ(found("A444-5", 0), QList<int>({5, 6}));
    EXPECT_EQ(found("A444-5", 1), QList<int>({5}));
    EXPECT_EQ(found("AX", 0), QList<int>({7}));
    EXPECT_EQ(found("T194", 0), QList<int>({6}));
    EXPECT_EQ(found("ÉPOUX", 0), QList<int>({6})) << "accents and case ignored";
    EXPECT_EQ(found("prêt", 0), QList<int>({7}));
    EXPECT_EQ(found("*", 0), QList<int>({5, 6, 7, 8, 9})) << "the whole list";
    EXPECT_EQ(found("", 2), QList<int>({6, 8, 9}));
    EXPECT_EQ(found("d'o'brien", 0), QList<int>({8})) << "quotes are bound, not pasted";
    EXPECT_EQ(found("' OR 1=1 OR LIB LIKE '", 0), QList<int>());
}

// The typed text matches itself: "[" is no broken pattern, "?", "#", "%" and a "*" past the first
// character no wildcards.
TEST_F(ArticleSearchTest, TypedTextMatchesItself)
{
    const struct {
        const char* typed;
        QList<int> found;
    } cases[] = {
        {"[page]", {9}}, {"[", {9}}, {"]", {9}}, {"[!a]", {}}, {"?", {9}}, {"#1", {9}}, {"n#", {9}}, {"#", {9}},
        {"1 *", {9}},    {"e*", {}}, {"*page", {9}}, {"%", {9}}, {"_", {}}, {"a?", {}}, {"A444-?", {}}, {"T#", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(found(QString::fromUtf8(c.typed), 0), c.found) << c.typed;
}

} // namespace
