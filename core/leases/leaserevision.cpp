/*
 * Derives a lease's next revision date from its last indexation and, for the whole BAIL table,
 * stores the result of GetDateRevision row by row.
 */
#include "core/leases/leaserevision.h"

#include "core/records/year/maindb.h"
#include "platform/vb/variant/conversions.h"

#include <QDate>
#include <QList>
#include <utility>

namespace kvb {

int GetMoisRevision(int typeBail)
{
    return typeBail == 2 ? 36 : 12;
}

QString GetDateRevision(const platform::Variant& dtIndex, const platform::Variant& dtFin, int typeBail)
{
    if (!platform::IsDate(dtIndex))
        return {};
    const QDate next = platform::DateOfSerial(platform::CDate(dtIndex).dateSerial()).addMonths(GetMoisRevision(typeBail));
    // DTINDEX 01/07/2022 with type 2 gives 01/07/2025: a lease ending 30/06/2025 gets 31/12/2100,
    // one ending on 01/07/2025 itself keeps the date.
    if (platform::IsDate(dtFin) && platform::DateOfSerial(platform::CDate(dtFin).dateSerial()) < next)
        return QStringLiteral("31/12/2100");
    return next.toString(QStringLiteral("dd/MM/yyyy"));
}

void MajDateNextIndexAll()
{
    platform::db::Recordset rs = MainDb().OpenRecordset(QStringLiteral("SELECT NUM, DTINDEX, DTFIN, TYPEBAIL FROM BAIL"),
                                                        platform::db::dbOpenSnapshot);
    // New dates are gathered first and written after the recordset is closed, so BAIL is not
    // updated while it is being read.
    QList<std::pair<platform::Variant, platform::Variant>> dates;
    for (; !rs.Eof(); rs.MoveNext()) {
        const platform::Variant type = rs.Value(u"TYPEBAIL");
        const QString next = GetDateRevision(rs.Value(u"DTINDEX"), rs.Value(u"DTFIN"),
                                             type.isNull() || type.isEmpty() ? 0 : platform::CLng(type));
        // A lease whose DTINDEX is not a date loses its former DTNEXTINDEX, since Null is written
        // over it.
        dates.append({rs.Value(u"NUM"), next.isEmpty() ? platform::Variant::Null() : platform::CDate(next)});
    }
    rs.Close();
    for (const auto& [num, date] : dates)
        MainDb().Execute(QStringLiteral("UPDATE BAIL SET DTNEXTINDEX=? WHERE NUM=?"), {date, num});
}

} // namespace kvb
