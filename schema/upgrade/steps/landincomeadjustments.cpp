#include "schema/upgrade/steps/landincomeadjustments.h"

#include "core/records/recordset/fieldcolumns.h"
#include "core/amounts/amounts.h"
#include "core/records/year/maindb.h"
#include "core/records/recordset/records.h"
#include "core/settings/amountsettings.h"
#include "platform/db/values/daoconstants.h"
#include "platform/vb/variant/conversions.h"
#include "schema/upgrade/log/upgradeprogress.h"
#include "schema/upgrade/chain/upgradestepkit.h"

#include <QStringList>

namespace kvb {

namespace {

const QChar landincomeadjustmentsMark(1);

bool landincomeadjustmentsOfYear(const QString& line, int year)
{
    if (line.count(QLatin1Char('\t')) < 3)
        return false;
    const QString date = line.section(QLatin1Char('\t'), 0, 0).left(10);
    return platform::IsDate(date) && platform::DateOfSerial(platform::CDate(date).dateSerial()).year() == year;
}

double landincomeadjustmentsCents(double amount)
{
    return ParseMt(FormatNum(amount, AmountFormat()));
}

} // namespace

AdjustmentListOfYear AdjustmentItemsOfYear(const QString& list, int year)
{
    const bool generated = list.startsWith(landincomeadjustmentsMark);
    QStringList kept;
    double total = 0;
    for (const QString& line : (generated ? list.mid(1) : list).split(QLatin1Char('\r'))) {
        if (!landincomeadjustmentsOfYear(line, year))
            continue;
        kept.append(line);
        total += ParseMt(line.section(QLatin1Char('\t'), 2, 2));
    }
    AdjustmentListOfYear result;
    if (!kept.isEmpty())
        result.list = (generated ? QString(landincomeadjustmentsMark) : QString()) + kept.join(QLatin1Char('\r'));
    result.total = landincomeadjustmentsCents(total);
    return result;
}

void MajAjustDeclRF()
{
    if (!AccountingYearIs(QStringLiteral("2006")))
        return;
    UpgradeProgress progress;
    platform::db::Recordset rs = MainDb().OpenRecordset(QStringLiteral("SELECT * FROM DECLRF"), platform::db::dbOpenDynaset);
    const qint64 count = CountRows(QStringLiteral("FROM DECLRF"));
    for (qint64 done = 0; !rs.Eof(); rs.MoveNext(), ++done) {
        progress.Show(done, count);
        const QString stored = ValueText(rs.Value(u"LISTEAJUST"));
        if (stored.isEmpty() || stored == QString(landincomeadjustmentsMark))
            continue;
        const AdjustmentListOfYear ofYear = AdjustmentItemsOfYear(stored, 2006);
        if (ofYear.list == stored && ofYear.total == landincomeadjustmentsCents(ParseMt(ValueText(rs.Value(u"TOTAJUST")))))
            continue;
        EditRec(rs);
        SetField(rs, QStringLiteral("LISTEAJUST"), ofYear.list);
        SetField(rs, QStringLiteral("TOTAJUST"), FormatNum(ofYear.total, AmountFormat()));
        UpdateRec(rs, true);
    }
    rs.Close();
}

} // namespace kvb
