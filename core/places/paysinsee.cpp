/*
 * Reduces a country as displayed to its bare name, then reads the INSEE column of the PAYS row
 * with that name. An unknown country, a closed database and a database error all come back as the
 * same empty string.
 */
#include "core/places/paysinsee.h"

#include "core/records/recordset/records.h"
#include "core/places/sidedatabases.h"
#include "platform/vb/variant/conversions.h"
#include "platform/vb/variant/error.h"
#include "platform/vb/strings/strings.h"

namespace kvb {

QString GetPaysInsee(const QString& name)
{
    QString country = name;
    // This has to precede the Trim, which strips ordinary blanks only: "ALLEMAGNE", a non-breaking
    // space and "[RFA]" become "ALLEMAGNE [RFA]", then "ALLEMAGNE " after the cut, then
    // "ALLEMAGNE".
    country.replace(QChar(0x00A0), QLatin1Char(' '));
    const qsizetype remark = country.indexOf(QLatin1Char('['));
    if (remark >= 0)
        country.truncate(remark);
    country = platform::Trim(country);

    platform::db::Database db = PostcodeDb();
    if (db.isNothing() || !db.IsOpen())
        return QString();
    // The try covers the reading of the field as well as the opening of the query, since either
    // can raise the error.
    try {
        const platform::db::Recordset rs = db.OpenRecordset(QStringLiteral("SELECT * FROM PAYS WHERE PAYS=?"),
                                                            platform::db::dbOpenSnapshot, {country});
        return rs.Eof() ? QString() : platform::CStr(GetField(rs, QStringLiteral("INSEE")));
    } catch (const platform::Error&) {
        // A damaged postcode database knows no country.
        return QString();
    }
}

} // namespace kvb
