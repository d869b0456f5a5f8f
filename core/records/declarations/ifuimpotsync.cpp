#include "core/records/declarations/ifuimpotsync.h"

#include "core/records/year/maindb.h"
#include "core/records/prefs/prefs.h"
#include "core/records/recordset/records.h"
#include "core/records/prefs/schemaversion.h"
#include "platform/db/values/daoconstants.h"
#include "platform/vb/variant/conversions.h"
#include "platform/vb/variant/error.h"

namespace kvb {

void SyncIfuImpot(qint32 numEcr)
{
    if (platform::Val(ReadPref(Pref::NumeroVersionDb)) != ProgramSchemaVersion)
        return;
    platform::db::Database db = MainDb();
    platform::db::Recordset entry = db.OpenRecordset(QStringLiteral("SELECT * FROM ECR WHERE NUM=?"),
                                                     platform::db::dbOpenSnapshot, {numEcr});
    platform::db::Recordset levy = db.OpenRecordset(QStringLiteral("SELECT * FROM IFU_IMPOT WHERE NUMECR_INTERET=?"),
                                                    platform::db::dbOpenDynaset, {numEcr});
    if (entry.Eof() || levy.Eof())
        return;
    EditRec(levy);
    for (const char* field : {"DATE", "NOECR", "PIECE", "MT", "LIBELLE"}) {
        try {
            SetField(levy, QLatin1String("ECR_") + QLatin1String(field), entry.Value(QLatin1String(field)));
        } catch (const platform::Error&) {
            // A field this database lacks, or a value it refuses: the others are still copied.
        }
    }
    UpdateRec(levy, true);
}

} // namespace kvb
