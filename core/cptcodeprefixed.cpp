#include "core/cptcodeprefixed.h"

#include "core/records.h"
#include "platform/vb/conversions.h"

namespace kvb {

QString GetCptCodePrefixed(const platform::db::Recordset& rs)
{
    const QString ncpt = platform::CStr(GetField(rs, QStringLiteral("CPT_NCPT")));
    const QString classe = platform::CStr(GetField(rs, QStringLiteral("CPT_CLASSE")));
    return classe.isEmpty() ? ncpt : classe + QLatin1Char('-') + ncpt;
}

} // namespace kvb
