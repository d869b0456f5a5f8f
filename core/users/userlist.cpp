#include "core/users/userlist.h"

#include "core/records/year/maindb.h"
#include "core/records/recordset/records.h"
#include "platform/db/values/daoconstants.h"
#include "platform/vb/variant/conversions.h"
#include "platform/vb/variant/error.h"
#include "platform/vb/strings/strings.h"

namespace kvb {

QString GetUserFullName(const QString& ref)
{
    if (ref == QStringLiteral("*A*"))
        return QStringLiteral("Administrateur");
    if (!MainDbOpen())
        return QString();
    try {
        platform::db::Recordset rs = MainDb().OpenRecordset(QStringLiteral("SELECT * FROM USERLIST WHERE REF=?"),
                                                            platform::db::dbOpenSnapshot, {ref});
        if (rs.Eof())
            return QString();
        return platform::Trim(platform::CStr(GetField(rs, QStringLiteral("PRENOM"))) + QLatin1Char(' ')
                              + platform::CStr(GetField(rs, QStringLiteral("NOM"))));
    } catch (const platform::Error&) {
        // A database from before the user table: nobody to name.
        return QString();
    }
}

QString GetSimplifiedUsers()
{
    if (!MainDbOpen())
        return QString();
    QString users;
    try {
        platform::db::Recordset rs = MainDb().OpenRecordset(QStringLiteral("SELECT * FROM USERLIST WHERE PROFIL=5"),
                                                            platform::db::dbOpenSnapshot);
        for (; !rs.Eof(); rs.MoveNext())
            users += QLatin1Char('/') + platform::CStr(GetField(rs, QStringLiteral("REF"))) + QLatin1Char('/');
    } catch (const platform::Error&) {
        // A database from before the user table has no such user.
        return QString();
    }
    return users;
}

} // namespace kvb
