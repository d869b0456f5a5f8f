/*
 * Builds an account code from the recordset's current row by handing the texts of CPT_CLASSE and
 * CPT_NCPT to AccountCode.
 */
#include "core/text/cptcodeprefixed.h"

#include "core/text/cptcode.h"
#include "core/records/recordset/records.h"
#include "platform/vb/conversions.h"

namespace kvb {

QString GetCptCodePrefixed(const platform::db::Recordset& rs)
{
    return AccountCode(platform::CStr(GetField(rs, QStringLiteral("CPT_CLASSE"))),
                       platform::CStr(GetField(rs, QStringLiteral("CPT_NCPT"))));
}

} // namespace kvb
