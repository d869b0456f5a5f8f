#include "closing/purges/linked4119.h"

#include "closing/annual/closingprogress.h"
#include "core/records/year/maindb.h"
#include "core/records/recordset/records.h"
#include "platform/db/values/daoconstants.h"
#include "platform/vb/variant/conversions.h"

#include <utility>
#include <vector>

namespace kvb {

void SetIs4119Flags()
{
    platform::db::Database db = MainDb();
    db.Execute(QStringLiteral("UPDATE CPT SET IS4119=0"), platform::db::dbFailOnError);
    std::vector<std::pair<QString, QString>> twins;
    platform::db::Recordset rs = db.OpenRecordset(QStringLiteral("SELECT LIB, AFF FROM CPT WHERE CLASSE='4119'"),
                                                  platform::db::dbOpenSnapshot);
    for (; !rs.Eof(); rs.MoveNext())
        twins.emplace_back(platform::CStr(GetField(rs, QStringLiteral("LIB"))),
                           platform::CStr(GetField(rs, QStringLiteral("AFF"))));
    rs.Close();
    // Text columns compare letter case aside; "=" takes wildcard characters as they are.
    const QString open = QStringLiteral("UPDATE CPT SET IS4119=1 WHERE CLASSE<>'4119' AND (CLOSAISIE IS NULL OR "
                                        "CLOSAISIE=0) AND LIB=?");
    if (!twins.empty())
        ClosingProgressShow(QStringLiteral("Traitement 4119 "));
    qint64 done = 0;
    for (const auto& [title, reference] : twins) {
        ClosingProgressShare(QStringLiteral("Parcours des comptes 4119 - "), done++, qint64(twins.size()),
                             QStringLiteral("### %"));
        if (reference.isEmpty())
            db.Execute(open + QStringLiteral(" AND (AFF='' OR AFF IS NULL)"), {title}, platform::db::dbFailOnError);
        else
            db.Execute(open + QStringLiteral(" AND AFF=?"), {title, reference}, platform::db::dbFailOnError);
        if (db.RecordsAffected() == 0)
            db.Execute(open, {title}, platform::db::dbFailOnError);
    }
    if (!twins.empty())
        ClosingProgressUnload();
}

} // namespace kvb
