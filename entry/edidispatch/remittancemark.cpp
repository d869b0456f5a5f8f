#include "entry/edidispatch/remittancemark.h"

#include "core/records/year/maindb.h"
#include "platform/db/values/daoconstants.h"
#include "platform/vb/variant/conversions.h"

namespace kvb {

void UpdateNumEcrVerse(qint32 numCpt)
{
    if (numCpt <= 0)
        return;
    platform::db::Database db = MainDb();
    platform::db::Recordset rs = db.OpenRecordset(
        QStringLiteral("SELECT TOP 1 NUM FROM ECR WHERE NUMCPT=? AND CODELF='REV' ORDER BY DATE DESC, NOECR DESC, NUM DESC"),
        platform::db::dbOpenSnapshot, {numCpt});
    const qint32 last = rs.Eof() ? 0 : platform::CLng(rs.Value(0));
    rs.Close();
    db.Execute(QStringLiteral("UPDATE CPT SET NUMECRVERSE=? WHERE NUM=?"), {last, numCpt});
}

} // namespace kvb
