/*
 * Looks up the dated variables of VARTAXE. ResolveTariffVariable goes through GetVarTaxeValue,
 * whose memo stands before the query, and then turns everything but scale names into a formatted
 * number.
 */
#include "core/records/tariff/tariffvariables.h"

#include "core/amounts/amounts.h"
#include "core/records/recordset/fieldcolumns.h"
#include "core/records/year/maindb.h"
#include "core/records/tariff/tariffmemo.h"
#include "platform/vb/variant/conversions.h"

namespace kvb {

namespace {

QString tariffvariablesRead(const QString& name, const QString& date)
{
    QList<platform::Variant> parameters = {name.trimmed()};
    QString sql = QStringLiteral("SELECT VALVAR FROM VARTAXE WHERE NOMVAR=?");
    if (platform::IsDate(date)) {
        // A comparison with a null VALDATE is not true, so undated rows need their own condition
        // to stay in the result.
        sql += QStringLiteral(" AND (VALDATE<=? OR VALDATE IS NULL)");
        parameters.append(platform::CDate(date));
    }
    // Newest first, an undated row last: it stands only where no dated row does.
    platform::db::Recordset rs =
        MainDb().OpenRecordset(sql + QStringLiteral(" ORDER BY VALDATE DESC"), platform::db::dbOpenSnapshot, parameters);
    return rs.Eof() ? QString() : ValueText(rs.Value(u"VALVAR"));
}

} // namespace

QString GetVarTaxeValue(const QString& name, const QString& date)
{
    static TariffMemo<QString> memo;
    // The trimmed, upper-cased name lets "tva" and " TVA " share one entry. The date is part of
    // the key as written, so two spellings of the same day are read separately.
    return memo.Get(name.trimmed().toUpper() + u'|' + date, [&name, &date] { return tariffvariablesRead(name, date); });
}

QString ResolveTariffVariable(const QString& name, const QString& date)
{
    const QString value = GetVarTaxeValue(name, date);
    if (value.startsWith(QLatin1Char('S')))
        return value;
    // The comma becomes a point before parsing, so "0,196" and "0.196" give the same number.
    return FormatNum(ParseMt(QString(value).replace(QLatin1Char(','), QLatin1Char('.'))), QStringLiteral("#########.#####"));
}

} // namespace kvb
