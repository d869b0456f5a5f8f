// The article rows of a tariff's table (D2016_ARTICLES, D2020_ARTICLES) as the tariff windows list
// them, the marks their lists show, and the technician's correction of one article.
#pragma once

#include "platform/db/recordset/recordset.h"
#include "platform/vb/variant/variant.h"

#include <QList>
#include <QString>
#include <vector>

namespace kvb {

struct ArticleRow {
    QString prefix; // "D2016_" or "D2020_": the table the row comes from
    qint32 num = 0;
    qint32 numTaxeNot = 0;
    QString article;
    QString tab5;
    QString lib;
    int kind = 0; // PROPFIXEFORM
    int ecretable = 0;
    int saisissable = 0;
    int minimum = 0;
    int r10 = 0;
    int r40 = 0;
};

// A field of a tariff row: its text ("" for Null or Empty), its number (0 for them).
QString TariffRowText(const platform::db::Recordset& rs, const char* field);
int TariffRowInt(const platform::db::Recordset& rs, const char* field);

// The rows of the tariff's article table meeting condition (a WHERE clause whose "?" take
// params), in the lists' order ORDRE, TAB5, NUM.
std::vector<ArticleRow> ReadArticleRows(int millesime, const QString& condition, const QList<platform::Variant>& params = {});
// The article of that NUMTAXENOT in the tariff's table; false without one.
bool ReadArticleRow(int millesime, qint32 numTaxeNot, ArticleRow& row);

// The lists' marks: "PROP.", "FIXE", "FORM.", "HONO." for kinds 1 to 4 ("" otherwise); "E" for a
// cappable article; "M" for the minimum of an article neither cappable nor on a scale; the
// reduction cap, "max 40%" before "max 10%" (2016) or "max 20%" (2020).
QString ArticleCategoryLabel(int kind);
QString ArticleCappingMark(const ArticleRow& row);
QString ArticleMinimumMark(const ArticleRow& row);
QString ArticleReductionMark(const ArticleRow& row, int millesime);
// The cells the article lists show: Article, T5, Libellé, Cat., E, M, R.
std::vector<platform::Variant> ArticleListCells(const ArticleRow& row, int millesime);
// The reduction cap of the tariff in percent: 20 for 2020, 10 otherwise.
int ReductionCapPercent(int millesime);

// "Art. A. 444-10 (Livre Foncier) :" or "Art. A. 444-10 (numéro 12 du tableau 5) :".
QString ArticleCorrectionTitle(const ArticleRow& row);

// The tariff row of the article: its value, false when the article has none.
bool ReadArticleTariffValue(const ArticleRow& row, QString& value);
// Writes the value into the tariff row and the three flags into the article row, in one go.
void CorrectArticle(const ArticleRow& row, const QString& value, bool ecretable, bool saisissable, bool minimum);

} // namespace kvb
