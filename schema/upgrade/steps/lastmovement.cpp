// The date of last movement of every account.
#include "schema/upgrade/steps/conversionroutines.h"

#include "core/records/recordset/fieldcolumns.h"
#include "core/records/year/maindb.h"
#include "platform/vb/variant/conversions.h"
#include "schema/upgrade/chain/upgradestepkit.h"
#include "schema/upgrade/log/upgradeprogress.h"

#include <QHash>
#include <algorithm>

namespace kvb {

namespace {

// The date a posted line counts with; 0 when it does not count.
double lastmovementLineDate(const platform::db::Recordset& line)
{
    const QString label = ValueText(line.Value(u"LIBELLE"));
    if (label.startsWith(QLatin1String("R*"))) {
        const QString carried = label.mid(2, 10);
        if (platform::IsDate(carried))
            return platform::CDate(carried).dateSerial();
    }
    const platform::Variant amount = line.Value(u"MT");
    const platform::Variant date = line.Value(u"DATE");
    if (amount.isNull() || platform::CDbl(amount) == 0 || date.isNull())
        return 0;
    return platform::CDate(date).dateSerial();
}

} // namespace

void RecalcDernMvt()
{
    platform::db::Database db = MainDb();
    if (db.Name().toUpper().contains(QLatin1String("/ANT/")) || db.Name().toUpper().contains(QLatin1String("\\ANT\\")))
        return;
    // Every account's date from one read of the posted lines.
    QHash<qint32, double> latest;
    platform::db::Recordset lines = db.OpenRecordset(
        QStringLiteral("SELECT NUMCPT, LIBELLE, MT, [DATE] FROM ECR WHERE (AVANCE=0 OR AVANCE=NULL) AND NOECR<800000"),
        platform::db::dbOpenSnapshot);
    for (; !lines.Eof(); lines.MoveNext()) {
        const double date = lastmovementLineDate(lines);
        if (date == 0)
            continue;
        double& kept = latest[qint32(NumberOrZero(lines.Value(u"NUMCPT")))];
        kept = std::max(kept, date);
    }
    lines.Close();
    UpgradeProgress progress;
    platform::db::Recordset accounts = db.OpenRecordset(QStringLiteral("SELECT NUM FROM CPT"), platform::db::dbOpenSnapshot);
    QList<qint32> numbers;
    for (; !accounts.Eof(); accounts.MoveNext())
        numbers.append(platform::CLng(accounts.Value(u"NUM")));
    accounts.Close();
    db.Execute(QStringLiteral("UPDATE CPT SET DERNMVT=NULL WHERE DERNMVT<>NULL"));
    qint64 done = 0;
    for (const qint32 num : numbers) {
        progress.ShowText(QStringLiteral("Parcours des comptes de l'exercice - ")
                          + UpgradeProgressShare(done++, numbers.size()));
        const auto found = latest.constFind(num);
        if (found != latest.constEnd())
            db.Execute(QStringLiteral("UPDATE CPT SET DERNMVT=? WHERE NUM=?"),
                       {platform::Variant::Date(*found), num});
    }
}

} // namespace kvb
