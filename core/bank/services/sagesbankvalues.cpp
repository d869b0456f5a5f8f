#include "core/bank/services/sagesbankvalues.h"

#include "core/places/sidedatabases.h"
#include "platform/vb/variant/conversions.h"
#include "platform/vb/variant/error.h"
#include "platform/vb/strings/strings.h"

namespace kvb {

namespace {

const char* const sagesValuesFields[] = {"CDBQ", "CDGUI", "COMPTE2", "CLE2"};

void sagesValuesTrimStored(platform::db::Database db)
{
    platform::db::Recordset rs = db.OpenRecordset(
        QStringLiteral("SELECT * FROM SAGES WHERE CDBQ LIKE '* ' OR CDGUI LIKE '* ' OR COMPTE2 LIKE '* ' OR CLE2 LIKE '* '"),
        platform::db::dbOpenDynaset);
    for (; !rs.Eof(); rs.MoveNext()) {
        rs.Edit();
        for (const char* field : sagesValuesFields) {
            const platform::Variant stored = rs.Value(QLatin1String(field));
            if (!platform::IsNull(stored))
                rs.SetValue(QLatin1String(field), platform::Trim(platform::CStr(stored)));
        }
        rs.Update();
    }
}

} // namespace

bool ExistsSagesBank2(const QString& bank, const QString& branch, const QString& account, const QString& key)
{
    platform::db::Database db = ReferenceDb();
    if (db.isNothing() || !db.IsOpen())
        return false;
    try {
        sagesValuesTrimStored(db);
        const platform::db::Recordset sages =
            db.OpenRecordset(QStringLiteral("SELECT * FROM SAGES WHERE CDBQ=? AND CDGUI=? AND COMPTE2=? AND CLE2=?"),
                             platform::db::dbOpenSnapshot, {bank, branch, account, key});
        return !sages.Eof();
    } catch (const platform::Error&) {
        // A damaged reference database lists no service.
        return false;
    }
}

} // namespace kvb
