/*
 * Reads article rows from the table that belongs to a tariff, turns their flags into the marks the
 * lists show, and writes corrections back. ReadArticleRow goes through the query of
 * ReadArticleRows; each row read keeps its table prefix, which ReadArticleTariffValue and
 * CorrectArticle use to reach the tables of the same tariff. A row is a copy, so a correction does
 * not change rows already read.
 */
#include "fees/tariff/articlerows.h"

#include "core/records/year/maindb.h"
#include "core/records/recordset/records.h"
#include "core/records/tariff/tariffarticles.h"
#include "platform/db/values/daoconstants.h"
#include "platform/db/statements/transaction.h"
#include "platform/vb/variant/conversions.h"

namespace kvb {

namespace {

ArticleRow articlerowsRead(const platform::db::Recordset& rs, const QString& prefix)
{
    ArticleRow row;
    row.prefix = prefix;
    row.num = TariffRowInt(rs, "NUM");
    row.numTaxeNot = TariffRowInt(rs, "NUMTAXENOT");
    row.article = TariffRowText(rs, "ARTICLE");
    row.tab5 = TariffRowText(rs, "TAB5");
    row.lib = TariffRowText(rs, "LIB");
    row.kind = TariffRowInt(rs, "PROPFIXEFORM");
    row.ecretable = TariffRowInt(rs, "ECRETABLE");
    row.saisissable = TariffRowInt(rs, "SAISISSABLE");
    row.minimum = TariffRowInt(rs, "MINIMUM");
    row.r10 = TariffRowInt(rs, "R10");
    row.r40 = TariffRowInt(rs, "R40");
    return row;
}

} // namespace

int TariffRowInt(const platform::db::Recordset& rs, const char* field)
{
    const platform::Variant value = rs.Value(QLatin1String(field));
    // A missing number counts as 0, the same as a flag that is off, so callers can compare with 1
    // without a Null check.
    return value.isNull() || value.isEmpty() ? 0 : platform::CLng(value);
}

QString TariffRowText(const platform::db::Recordset& rs, const char* field)
{
    const platform::Variant value = rs.Value(QLatin1String(field));
    return value.isNull() || value.isEmpty() ? QString() : platform::CStr(value);
}

std::vector<ArticleRow> ReadArticleRows(int millesime, const QString& condition, const QList<platform::Variant>& params)
{
    const QString prefix = PrefixeNomTableTarifSuivantMillesime(millesime);
    // The extra filter follows the condition directly and ORDER BY closes the statement, so a
    // condition must not bring its own ORDER BY. The table name is joined in as text because a
    // placeholder can stand only for a value.
    platform::db::Recordset rs = MainDb().OpenRecordset(QStringLiteral("SELECT * FROM ") + prefix + QStringLiteral("ARTICLES ") +
                                                            condition + GetArt444ExtraFilter() +
                                                            QStringLiteral(" ORDER BY ORDRE,TAB5,NUM"),
                                                        platform::db::dbOpenSnapshot, params);
    std::vector<ArticleRow> rows;
    for (; !rs.Eof(); rs.MoveNext())
        rows.push_back(articlerowsRead(rs, prefix));
    return rows;
}

bool ReadArticleRow(int millesime, qint32 numTaxeNot, ArticleRow& row)
{
    // The extra filter of ReadArticleRows applies here too, so an article it leaves out counts as
    // not found. On failure row keeps its former content; with several matches the first in list
    // order is taken.
    const std::vector<ArticleRow> rows = ReadArticleRows(millesime, QStringLiteral("WHERE NUMTAXENOT=?"), {numTaxeNot});
    if (rows.empty())
        return false;
    row = rows.front();
    return true;
}

QString ArticleCategoryLabel(int kind)
{
    switch (kind) {
    case 1:
        return QStringLiteral("PROP.");
    case 2:
        return QStringLiteral("FIXE");
    case 3:
        return QStringLiteral("FORM.");
    case 4:
        return QStringLiteral("HONO.");
    default:
        return QString();
    }
}

QString ArticleCappingMark(const ArticleRow& row)
{
    return row.ecretable == 1 ? QStringLiteral("E") : QString();
}

QString ArticleMinimumMark(const ArticleRow& row)
{
    // A minimum gives way to capping: with both flags at 1, the "E" column is filled and this one
    // stays empty.
    return row.minimum == 1 && row.ecretable != 1 && !IsArticleBareme(row.numTaxeNot) ? QStringLiteral("M") : QString();
}

std::vector<platform::Variant> ArticleListCells(const ArticleRow& row, int millesime)
{
    return {row.article, row.tab5, row.lib, ArticleCategoryLabel(row.kind), ArticleCappingMark(row), ArticleMinimumMark(row),
            ArticleReductionMark(row, millesime)};
}

int ReductionCapPercent(int millesime)
{
    return millesime == 2 ? 20 : 10;
}

QString ArticleReductionMark(const ArticleRow& row, int millesime)
{
    // Tested first, so a row with both flags shows 40. With r10 alone, millesime 2 gives "max 20%"
    // and another gives "max 10%".
    if (row.r40 == 1)
        return QStringLiteral("max 40%");
    if (row.r10 == 1)
        return QStringLiteral("max %1%").arg(ReductionCapPercent(millesime));
    return QString();
}

QString ArticleCorrectionTitle(const ArticleRow& row)
{
    const QString tab5 = row.tab5.trimmed();
    if (tab5.compare(QLatin1String("LF"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("Art. ") + row.article + QStringLiteral(" (Livre Foncier) :");
    return QStringLiteral("Art. ") + row.article + QStringLiteral(" (numéro ") + QString::number(platform::Val(tab5)) +
           QStringLiteral(" du tableau 5) :");
}

bool ReadArticleTariffValue(const ArticleRow& row, QString& value)
{
    platform::db::Recordset rs = MainDb().OpenRecordset(
        QStringLiteral("SELECT VALVAR FROM ") + row.prefix + QStringLiteral("TARIF WHERE ARTICLE=?"), platform::db::dbOpenSnapshot,
        {row.article});
    // False leaves value as it was; an entry whose VALVAR is Null returns true with an empty text.
    if (rs.Eof())
        return false;
    value = TariffRowText(rs, "VALVAR");
    return true;
}

void CorrectArticle(const ArticleRow& row, const QString& value, bool ecretable, bool saisissable, bool minimum)
{
    // The value and the flags sit in two tables, so both writes share one transaction.
    platform::db::RunInTransaction([&] {
        // Opened as a dynaset because the entry is edited, unlike the snapshots used for reading.
        platform::db::Recordset tariff = MainDb().OpenRecordset(
            QStringLiteral("SELECT * FROM ") + row.prefix + QStringLiteral("TARIF WHERE ARTICLE=?"), platform::db::dbOpenDynaset,
            {row.article});
        if (!tariff.Eof() && EditRec(tariff)) {
            SetField(tariff, QStringLiteral("VALVAR"), value);
            UpdateRec(tariff, false);
        }
        // Runs whether or not a tariff entry was edited. The value above is found by ARTICLE and
        // the flags here by NUM, so the row passed in needs both filled.
        MainDb().Execute(QStringLiteral("UPDATE ") + row.prefix +
                             QStringLiteral("ARTICLES SET ECRETABLE=?, SAISISSABLE=?, MINIMUM=? WHERE NUM=?"),
                         {ecretable ? 1 : 0, saisissable ? 1 : 0, minimum ? 1 : 0, row.num});
    });
}

} // namespace kvb
