#include "fees/tariff/articlesearch.h"

#include "core/text/strings/textclean.h"
#include "platform/vb/variant/conversions.h"
#include "platform/vb/strings/likesearch.h"

#include <QStringList>

namespace kvb {

namespace {

// The pattern of a LIKE that finds the text anywhere, compared without accents or case; every
// typed character stands for itself but a leading "*" ("*" alone lists every article).
QString articlesearchPattern(const QString& text)
{
    QString plain = text;
    return QLatin1Char('*') + platform::LikeSearchText(RemoveAccents(plain)) + QLatin1Char('*');
}

QString articlesearchWord(int category)
{
    switch (category) {
    case 1:
        return QStringLiteral("Emol. proportionnels");
    case 2:
        return QStringLiteral("Emol. fixes'");
    case 3:
        return QStringLiteral("Emol. de formalités");
    default:
        return QStringLiteral("Article(s)");
    }
}

} // namespace

QString ArticleSearchHelp()
{
    return QStringLiteral("Saisir un libellé, ou A<xx> pour un numéro d'article A. 444, ou T<yy> pour un numéro de tableau 5 "
                          "ou <*> pour liste complète.");
}

ArticleSearch BuildArticleSearch(const QString& text, int category)
{
    ArticleSearch search;
    search.text = text.trimmed();
    if (search.text.isEmpty()) {
        if (category > 0) {
            search.condition = QStringLiteral("WHERE PROPFIXEFORM=?");
            search.params = {category};
        } else {
            search.condition = QStringLiteral("WHERE NUM>0 ");
        }
        return search;
    }
    search.condition = QStringLiteral("WHERE LIBRECH LIKE ?");
    search.params = {articlesearchPattern(search.text)};
    search.searched = search.text;
    search.columnPhrase = QStringLiteral("dans la colonne 'Libellé'");
    QString& t = search.text;
    if (t.startsWith(QLatin1String("A,"), Qt::CaseInsensitive))
        t = QStringLiteral("A.") + t.mid(2);
    if (t.startsWith(QLatin1String("A."), Qt::CaseInsensitive))
        t = QStringLiteral("A") + t.mid(2);
    const QString rest = t.mid(1);
    const bool byArticle = t.startsWith(QLatin1Char('A'), Qt::CaseInsensitive) &&
                           (platform::Val(rest) > 0 || t.startsWith(QLatin1String("AX"), Qt::CaseInsensitive));
    const bool byTable = !byArticle && t.startsWith(QLatin1Char('T'), Qt::CaseInsensitive) && platform::Val(rest) > 0;
    if (byArticle || byTable) {
        search.searched = rest.trimmed();
        search.condition = byArticle ? QStringLiteral("WHERE ARTICLE LIKE ?") : QStringLiteral("WHERE TAB5 LIKE ?");
        search.params = {articlesearchPattern(search.searched)};
        search.columnPhrase = byArticle ? QStringLiteral("dans la colonne 'Article'") : QStringLiteral("dans la colonne 'T5'");
    }
    if (category > 0) {
        search.condition += QStringLiteral(" AND PROPFIXEFORM=?");
        search.params << category;
    }
    return search;
}

QString ArticleSearchCaption(const ArticleSearch& search, int category, int count)
{
    if (count == 0)
        return QStringLiteral("Aucun article trouvé !");
    const QString word = articlesearchWord(category);
    return word + QStringLiteral(" contenant '") + search.searched + QStringLiteral("' ") + search.columnPhrase + QStringLiteral(" : ") +
           QString::number(count) + QStringLiteral(" article(s) trouvé(s) ") + word;
}

int ArticleCategoryOfAccount(const QString& account, QString& phrase)
{
    static const struct {
        const char16_t* prefix;
        const char* phrase;
    } categories[] = {{u"7062", " dans la catégorie 'Emol. proportionnels'"},
                      {u"70611", " dans la catégorie 'Emol. fixes'"},
                      {u"70612", " dans la catégorie 'Emol. de formalités'"}};
    for (int category = 0; category < 3; ++category) {
        if (account.startsWith(QStringView(categories[category].prefix))) {
            phrase = QString::fromUtf8(categories[category].phrase);
            return category + 1;
        }
    }
    phrase.clear();
    return 0;
}

QStringList ArticleSearchCategories()
{
    return {QStringLiteral("toutes catégories"), QStringLiteral("les émol. proportionnels"), QStringLiteral("les émol. fixes"),
            QStringLiteral("les émol. de formalités")};
}

QString& ArticlesSelectionnes()
{
    static QString selection;
    return selection;
}

} // namespace kvb
