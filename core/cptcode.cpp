#include "core/cptcode.h"

#include "core/records.h"
#include "platform/vb/conversions.h"

namespace kvb {

QString GetCptCode(const platform::db::Recordset& rs)
{
    const QString number = platform::CStr(GetField(rs, QStringLiteral("NCPT")));
    const QString accountClass = platform::CStr(GetField(rs, QStringLiteral("CLASSE")));
    return accountClass.isEmpty() ? number : accountClass + u'-' + number;
}

} // namespace kvb
