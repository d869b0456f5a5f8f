// The analytic code of transfers.
#include "schema/upgrade/steps/conversionroutines.h"

#include "core/records/recordset/fieldcolumns.h"
#include "core/records/year/maindb.h"
#include "platform/vb/variant/conversions.h"

#include <utility>

namespace kvb {

namespace {

// A NOMAO without "_PUB_" gives HY whatever the label says; with it, the label decides between IP
// and HY.
QString transfercodesCode(const QString& nomao, QString label)
{
    if (!nomao.contains(QLatin1String("_PUB_")))
        return QStringLiteral("HY");
    // Dots go first so that "P.V. TERRAIN" reads "PV TERRAIN" and matches "PV ". The space closing
    // that text keeps a word such as "PVC" from matching.
    label.remove(QLatin1Char('.'));
    for (const char* gain : {"PLUS", "VALUE ", "PV ", "PVI "}) {
        if (label.contains(QLatin1String(gain)))
            return QStringLiteral("IP");
    }
    return QStringLiteral("HY");
}

} // namespace

void FillVrtCdAna(const QString& table)
{
    platform::db::Database db = MainDb();
    platform::db::Recordset rs = db.OpenRecordset(
        QStringLiteral("SELECT NUM, NOMAO, LIB FROM [") + table + QStringLiteral("] WHERE NOMAO<>''"),
        platform::db::dbOpenSnapshot);
    // Codes are worked out for the whole table before the first update, so the snapshot is closed
    // when writing starts. Rows with an empty NOMAO are not read and keep their CDANA.
    QList<std::pair<platform::Variant, QString>> codes;
    for (; !rs.Eof(); rs.MoveNext())
        codes.append({rs.Value(u"NUM"), transfercodesCode(ValueText(rs.Value(u"NOMAO")), ValueText(rs.Value(u"LIB")))});
    rs.Close();
    for (const QString code : {QStringLiteral("HY"), QStringLiteral("IP")}) {
        // With 2500 rows under one code, three statements run, for 1000, 1000 and 500 numbers; a
        // code without rows runs none.
        QStringList nums;
        for (const auto& [num, given] : codes) {
            if (given == code)
                nums.append(QString::number(platform::CLng(num)));
        }
        // Grouped by code: one statement per thousand rows.
        for (qsizetype at = 0; at < nums.size(); at += 1000)
            db.Execute(QStringLiteral("UPDATE [") + table + QStringLiteral("] SET CDANA=? WHERE NUM IN (")
                           + nums.mid(at, 1000).join(QLatin1Char(',')) + QLatin1Char(')'),
                       {code});
    }
}

} // namespace kvb
