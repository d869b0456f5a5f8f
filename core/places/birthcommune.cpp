#include "core/places/birthcommune.h"

#include "core/text/addresses/communename.h"
#include "core/records/recordset/records.h"
#include "core/places/sidedatabases.h"
#include "platform/db/recordset/recordset.h"
#include "platform/vb/variant/conversions.h"
#include "platform/vb/strings/strings.h"

namespace kvb {

namespace {

struct BirthcommuneMatch {
    int count = 0; // 0, 1 or 2 for "several"
    QString code;
    QString name;
};

BirthcommuneMatch birthcommuneFind(platform::db::Database db, const QString& prefix, const QString& namePattern)
{
    platform::db::Recordset rs = db.OpenRecordset(
        QStringLiteral("SELECT * FROM COMMUNAISS WHERE CODEINSEE LIKE ? AND LIBCOMMU LIKE ?"), platform::db::dbOpenSnapshot,
        {platform::LikeLiteral(prefix) + QLatin1Char('*'), namePattern});
    BirthcommuneMatch match;
    if (rs.Eof())
        return match;
    match.code = platform::CStr(GetField(rs, QStringLiteral("CODEINSEE")));
    match.name = platform::CStr(GetField(rs, QStringLiteral("LIBCOMMU")));
    rs.MoveNext();
    match.count = rs.Eof() ? 1 : 2;
    return match;
}

} // namespace

QString GetCommuNaissInsee(const QString& prefix, QString& commune)
{
    commune = NormCommune(commune);
    platform::db::Database db = CommuNaissDb();
    if (db.isNothing() || !db.IsOpen())
        return QStringLiteral("0");
    const BirthcommuneMatch exact = birthcommuneFind(db, prefix, platform::LikeLiteral(commune));
    if (exact.count > 1)
        return QStringLiteral("***");
    if (exact.count == 1)
        return exact.code;
    const BirthcommuneMatch longer = birthcommuneFind(db, prefix, platform::LikeLiteral(commune) + QStringLiteral(" *"));
    if (longer.count != 1)
        return QStringLiteral("???");
    commune = longer.name;
    return longer.code;
}

} // namespace kvb
