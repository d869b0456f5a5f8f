#include "reports/dashboard/tdbtitle.h"

#include "accounts/entrynumbers/lastentryno.h"
#include "accounts/records/rowvalues.h"
#include "core/records/year/archivenames.h"
#include "core/records/prefs/prefs.h"
#include "platform/db/values/daoconstants.h"
#include "print/pagelayout/pagelayoutvalues.h"

namespace kvb {

namespace {

// " n°" + the rank of the day's last closing, or nothing when the day has none.
QString tdbClosingRank(const QDate& date, platform::db::Database database)
{
    platform::db::Recordset day = database.OpenRecordset(QStringLiteral("SELECT NUM FROM CLOJ WHERE [DATE]=? ORDER BY NUM"),
                                                         platform::db::dbOpenSnapshot, {date});
    qint64 last = -1;
    for (; !day.Eof(); day.MoveNext())
        last = qint64(RowNumber(day, "NUM"));
    day.Close();
    if (last < 0)
        return QString();
    platform::db::Recordset all =
        database.OpenRecordset(QStringLiteral("SELECT COUNT(*) AS N FROM CLOJ WHERE NUM<=?"), platform::db::dbOpenSnapshot, {double(last)});
    const int rank = int(RowNumber(all, "N"));
    all.Close();
    return QStringLiteral(" n°") + QString::number(rank);
}

} // namespace

QString TdbTitleQualifier(const QString& date, platform::db::Database database)
{
    if (!LayoutValues().ClosingNumberText.isEmpty())
        return QString();
    const QString intermediate = QStringLiteral(" ") + QStringLiteral("intermédiaire").toUpper();
    const QDate reportDate = ArchTextDate(date);
    const bool pending = GetLastNoEcr(false, QString(), false, database)
                         > ReadPref(Pref::NoEcrDerniereEcrCloturee, database).toLongLong();
    if (pending && reportDate >= ArchTextDate(ReadPref(Pref::DateComptable, database)))
        return intermediate;
    const QString rank = tdbClosingRank(reportDate, database);
    return rank.isEmpty() ? intermediate : QStringLiteral(" ") + rank;
}

} // namespace kvb
