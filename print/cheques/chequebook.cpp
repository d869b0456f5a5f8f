#include "print/cheques/chequebook.h"

#include "core/records/maindb.h"
#include "core/records/records.h"
#include "core/workstation/workstation.h"
#include "platform/db/recordset.h"
#include "platform/vb/conversions.h"

namespace kvb {

QString GetNextChequeNo(const QString& journal)
{
    platform::db::Recordset rs = MainDb().OpenRecordset(
        QStringLiteral("SELECT NCPT, DERNLC, DERNLC2, DERNLC3 FROM CPT WHERE JL=?"), 0, {journal});
    if (rs.Eof()) {
        rs.Close();
        return QString();
    }
    const QString ncpt = platform::CStr(GetField(rs, QStringLiteral("NCPT")));
    const bool receipts = ncpt.startsWith(QLatin1String("511")) || ncpt.startsWith(QLatin1String("541"));
    const int book = receipts ? Workstation().ReceiptLayout : Workstation().ChequeLayout;
    const QString field = book >= 3 ? QStringLiteral("DERNLC3") : book == 2 ? QStringLiteral("DERNLC2") : QStringLiteral("DERNLC");
    const qint64 last = qint64(platform::Val(platform::CStr(GetField(rs, field))));
    rs.Close();
    return QStringLiteral("%1").arg((last + 1) % 10000000, 7, 10, QLatin1Char('0'));
}

} // namespace kvb
