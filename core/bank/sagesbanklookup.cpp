#include "core/bank/sagesbanklookup.h"

#include "core/records/records.h"
#include "core/places/sidedatabases.h"
#include "platform/vb/conversions.h"
#include "platform/vb/error.h"

namespace kvb {

bool ExistsSagesBank(const platform::db::Recordset& rs)
{
    platform::db::Database db = ReferenceDb();
    if (db.isNothing() || !db.IsOpen())
        return false;
    QList<platform::Variant> details;
    for (const char* field : {"CDBQ", "CDGUI", "COMPTE", "CLE"})
        details << platform::Variant(platform::CStr(GetField(rs, QString::fromLatin1(field))));
    try {
        const platform::db::Recordset sages = db.OpenRecordset(
            QStringLiteral("SELECT * FROM SAGES WHERE CDBQ=? AND CDGUI=? AND COMPTE2=? AND CLE2=?"),
            platform::db::dbOpenSnapshot, details);
        return !sages.Eof();
    } catch (const platform::Error&) {
        // A damaged reference database lists no service.
        return false;
    }
}

} // namespace kvb
