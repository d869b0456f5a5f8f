// The search of the tariff articles by label, by article number ("A" and the number) or by number
// of table 5 ("T" and the number), in every category or one, and the text that holds the articles
// chosen in one multiple selection.
#pragma once

#include "platform/vb/variant/variant.h"

#include <QList>
#include <QString>

namespace kvb {

struct ArticleSearch {
    QString text;          // the search text as the box shows it afterwards: "A.444-5" becomes "A444-5"
    QString condition;     // "WHERE …", its values in params
    QList<platform::Variant> params;
    QString searched;      // the part searched, for the caption
    QString columnPhrase;  // "dans la colonne 'Libellé'", 'Article' or 'T5'; "" without text
};

// The help shown under a box where an article is searched.
QString ArticleSearchHelp();

// category: 0 every category, 1 to 3 the PROPFIXEFORM searched.
ArticleSearch BuildArticleSearch(const QString& text, int category);

// The result line: "Aucun article trouvé !", or the category word, the part searched, the column
// and the count.
QString ArticleSearchCaption(const ArticleSearch& search, int category, int count);

// The category an article line's account searches in: 1 for "7062", 2 for "70611", 3 for "70612",
// else 0; phrase gets " dans la catégorie '…'" for the refusal when nothing is found ("" for 0).
int ArticleCategoryOfAccount(const QString& account, QString& phrase);

// The categories of the search list, index 0 to 3.
QStringList ArticleSearchCategories();

// The NUMTAXENOT of the articles chosen in a multiple selection, separated by tabs; emptied when
// the search opens.
QString& ArticlesSelectionnes();

} // namespace kvb
