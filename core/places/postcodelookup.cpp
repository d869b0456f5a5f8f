#include "core/places/postcodelookup.h"

#include "core/records/recordset/records.h"
#include "core/places/sidedatabases.h"
#include "platform/db/recordset/recordset.h"
#include "platform/vb/variant/conversions.h"
#include "platform/vb/strings/strings.h"

#include <optional>

namespace kvb {

namespace {

// The values of one field of the first rows of table INSEE that satisfy the condition, at most
// limit of them; none with the postcode database closed.
QStringList postcodelookupValues(const QString& where, const QList<platform::Variant>& parameters,
                                 const QString& field, int limit = 1)
{
    platform::db::Database db = PostcodeDb();
    if (db.isNothing() || !db.IsOpen())
        return {};
    platform::db::Recordset rs =
        db.OpenRecordset(QStringLiteral("SELECT * FROM INSEE WHERE ") + where, platform::db::dbOpenSnapshot, parameters);
    QStringList values;
    for (; !rs.Eof() && values.size() < limit; rs.MoveNext())
        values.append(platform::CStr(GetField(rs, field)));
    return values;
}

std::optional<QString> postcodelookupFirst(const QString& where, const QList<platform::Variant>& parameters,
                                           const QString& field)
{
    const QStringList values = postcodelookupValues(where, parameters, field);
    if (values.isEmpty())
        return std::nullopt;
    return values.first();
}

// Where "CEDEX" stands in the name, any case; 0 when it does not.
int postcodelookupCedex(const QString& commune)
{
    return platform::InStr(platform::UCase(commune), QStringLiteral("CEDEX"));
}

// The field of the first row of the department whose commune is the town written before CEDEX:
// hyphenated, then with blanks, then as typed. A name without CEDEX finds nothing.
std::optional<QString> postcodelookupCedexTown(const QString& cp, const QString& commune, const QString& field)
{
    const int cedex = postcodelookupCedex(commune);
    if (cedex == 0)
        return std::nullopt;
    const QString town = platform::Trim(platform::Left(commune, cedex - 1));
    const QString department = platform::Left(cp, 2);
    const QString where = QStringLiteral("LEFT(CP,2)=? AND COMMUNE=?");
    for (const QString& name : {platform::Replace(town, QStringLiteral(" "), QStringLiteral("-")),
                                platform::Replace(town, QStringLiteral("-"), QStringLiteral(" ")), town}) {
        if (const auto value = postcodelookupFirst(where, {department, name}, field))
            return value;
    }
    return std::nullopt;
}

} // namespace

QString GetInseeCode(const QString& cp, const QString& commune)
{
    const QString name = platform::Trim(commune);
    const QString insee = QStringLiteral("INSEE");
    const QStringList single = postcodelookupValues(QStringLiteral("CP=?"), {cp}, insee, 2);
    if (single.size() == 1)
        return single.first();
    if (const auto value = postcodelookupFirst(QStringLiteral("CP=? AND COMMUNE=?"), {cp, name}, insee))
        return *value;
    if (const auto value = postcodelookupFirst(QStringLiteral("CP=? AND COMMUNE LIKE ?"), {cp, platform::LikeLiteral(name) + QLatin1Char('*')}, insee))
        return *value;
    const QString hyphenated = platform::Replace(name, QStringLiteral(" "), QStringLiteral("-"));
    if (const auto value = postcodelookupFirst(QStringLiteral("CP=? AND COMMUNE=?"), {cp, hyphenated}, insee))
        return *value;
    return postcodelookupCedexTown(cp, name, insee).value_or(QString());
}

QString GetBureauDistrib(const QString& cp, const QString& commune)
{
    const QString office = QStringLiteral("BUREAUDISTR");
    if (const auto value = postcodelookupFirst(QStringLiteral("CP=?"), {cp}, office))
        return *value;
    const QString name = platform::Trim(commune);
    const auto town = postcodelookupCedexTown(cp, name, office);
    if (town && !town->isEmpty())
        return *town;
    const int cedex = postcodelookupCedex(name);
    return cedex == 0 ? name : platform::Trim(platform::Left(name, cedex - 1));
}

} // namespace kvb
