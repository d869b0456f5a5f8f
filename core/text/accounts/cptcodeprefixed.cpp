#include "core/text/accounts/cptcodeprefixed.h"

#include "core/text/accounts/cptcode.h"
#include "core/records/recordset/records.h"
#include "platform/vb/variant/conversions.h"

namespace kvb {

QString GetCptCodePrefixed(const platform::db::Recordset& rs)
{
    return AccountCode(platform::CStr(GetField(rs, QStringLiteral("CPT_CLASSE"))),
                       platform::CStr(GetField(rs, QStringLiteral("CPT_NCPT"))));
}

} // namespace kvb
