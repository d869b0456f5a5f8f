/*
 * Reads the state of a transfer from a row the caller has open, or asks the main database whether
 * an unsent one waits.
 */
#include "core/edi/transfers/transferstate.h"

#include "core/records/year/maindb.h"
#include "core/records/recordset/records.h"
#include "platform/db/values/daoconstants.h"
#include "platform/vb/variant/conversions.h"

namespace kvb {

bool IsVrtDgiOk(const platform::db::Recordset& row)
{
    // ETAT passes through text and Val, so it is compared as a number; the search in AOTXT
    // respects case.
    return platform::Val(platform::CStr(GetField(row, QStringLiteral("ETAT")))) == int(VrtEtat::Executed)
           && platform::CStr(GetField(row, QStringLiteral("AOTXT"))).contains(QLatin1String("NOMCLEEXT=DGI"));
}

bool HasPendingVrt(bool advance)
{
    platform::db::Recordset rs = MainDb().OpenRecordset(
        QStringLiteral("SELECT TOP 1 NUM FROM VIREMENTS WHERE AVANCE=? AND (ETAT IS NULL OR ETAT=0)"),
        platform::db::dbOpenSnapshot, {platform::Variant(advance ? 9 : 2)});
    const bool found = !rs.Eof();
    rs.Close();
    return found;
}

} // namespace kvb
