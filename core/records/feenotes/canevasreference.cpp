#include "core/records/feenotes/canevasreference.h"

#include "core/files/operations/filetext.h"
#include "core/records/year/maindb.h"
#include "core/records/prefs/prefs.h"
#include "core/records/recordset/records.h"
#include "core/settings/knownfolders.h"
#include "platform/db/values/daoconstants.h"
#include "platform/db/recordset/recordset.h"
#include "platform/vb/variant/conversions.h"

#include <QStringList>
#include <optional>

namespace kvb {

namespace {

// The template of the latest line matching condition, dated from since when given; nullopt when
// no line matches.
std::optional<QString> canevasreferenceLatest(const QString& condition, const platform::Variant& since)
{
    QString sql = QStringLiteral("SELECT TAXE.CANEVAS AS CAN FROM TAXE, LIGNES_TAXE WHERE NUMJTX=TAXE.NUM AND ") + condition;
    QList<platform::Variant> parameters;
    if (!since.isEmpty()) {
        sql += QStringLiteral(" AND LIGNES_TAXE.DATEKVB>=?");
        parameters.append(since);
    }
    platform::db::Recordset rs = MainDb().OpenRecordset(sql + QStringLiteral(" ORDER BY LIGNES_TAXE.DATEKVB DESC"),
                                                        platform::db::dbOpenSnapshot, parameters);
    std::optional<QString> canevas;
    if (!rs.Eof())
        canevas = platform::CStr(GetField(rs, QStringLiteral("CAN")));
    rs.Close();
    return canevas;
}

} // namespace

bool CheckCanevasCptLine(const QString& prefix, const QString& marker, QString& canevas)
{
    const QString condition = prefix.startsWith(u"4421")
                                  ? QStringLiteral("CPT LIKE '") + QuoteSql(prefix) + QStringLiteral("*'")
                                  : QStringLiteral("STAT='TI/92'");
    const platform::Variant accountingDate = platform::CDate(ReadPref(Pref(2)));
    const platform::Variant since = platform::Variant::Date(accountingDate.dateSerial() - 30);
    std::optional<QString> latest = canevasreferenceLatest(condition, since);
    if (!latest)
        latest = canevasreferenceLatest(condition, platform::Variant());
    if (!latest)
        return false;
    const QString file = GetDataFolder() + QStringLiteral("Canevas\\") + *latest + QStringLiteral(".can");
    if (!ExistsFile(file))
        return false;
    canevas = *latest;
    for (const QString& line : ReadFileText(file).split(u'\n')) {
        const QString text = line.endsWith(u'\r') ? line.chopped(1) : line;
        if (text.startsWith(prefix) && text.section(u'.', 0, 0).endsWith(marker))
            return true;
    }
    return false;
}

} // namespace kvb
