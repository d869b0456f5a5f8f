#include "core/text/accounts/cptcode.h"

#include "core/records/recordset/records.h"
#include "platform/vb/variant/conversions.h"

namespace kvb {

QString AccountCode(const QString& accountClass, const QString& number)
{
    return accountClass.isEmpty() ? number : accountClass + u'-' + number;
}

QString GetCptCode(const platform::db::Recordset& rs)
{
    return AccountCode(platform::CStr(GetField(rs, QStringLiteral("CLASSE"))),
                       platform::CStr(GetField(rs, QStringLiteral("NCPT"))));
}

} // namespace kvb
