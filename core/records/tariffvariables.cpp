/*
 * Reads a tariff variable from VARTAXE with one query per call and returns either a scale name as
 * stored or a formatted number.
 */
#include "core/records/tariffvariables.h"

#include "core/amounts/amounts.h"
#include "core/records/maindb.h"
#include "platform/vb/conversions.h"

namespace kvb {

QString ResolveTariffVariable(const QString& name, const QString& date)
{
    const bool dated = platform::IsDate(date);
    QList<platform::Variant> parameters = {name.trimmed()};
    QString sql = QStringLiteral("SELECT VALVAR FROM VARTAXE WHERE NOMVAR=?");
    if (dated) {
        // A row without VALDATE fails this comparison, so undated rows count only when date is not
        // a date.
        sql += QStringLiteral(" AND VALDATE<=?");
        parameters.append(platform::CDate(date));
    }
    platform::db::Recordset rs =
        MainDb().OpenRecordset(sql + QStringLiteral(" ORDER BY VALDATE DESC"), platform::db::dbOpenSnapshot, parameters);
    const QString value = rs.Eof() ? QString() : platform::CStr(rs.Value(u"VALVAR"));
    if (value.startsWith(QLatin1Char('S')))
        return value;
    // Commas become points first, so both decimal marks parse alike; a missing row is formatted
    // like an empty value.
    return FormatNum(ParseMt(QString(value).replace(QLatin1Char(','), QLatin1Char('.'))), QStringLiteral("#########.#####"));
}

} // namespace kvb
