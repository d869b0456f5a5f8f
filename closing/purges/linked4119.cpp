#include "closing/purges/linked4119.h"

#include "core/files/progress/scopedprogress.h"
#include "core/records/recordset/records.h"
#include "core/records/year/maindb.h"
#include "platform/db/values/daoconstants.h"
#include "platform/vb/variant/conversions.h"

#include <optional>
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
    // Its own window, only when there are 4119 accounts.
    std::optional<ScopedProgress> progress;
    if (!twins.empty())
        progress.emplace(QStringLiteral("Traitement 4119 "));
    qint64 done = 0;
    for (const auto& [title, reference] : twins) {
        progress->SetShare(QStringLiteral("Parcours des comptes 4119 - "), done++, qint64(twins.size()),
                           QStringLiteral("### %"));
        if (reference.isEmpty())
            db.Execute(open + QStringLiteral(" AND (AFF='' OR AFF IS NULL)"), {title}, platform::db::dbFailOnError);
        else
            db.Execute(open + QStringLiteral(" AND AFF=?"), {title, reference}, platform::db::dbFailOnError);
        if (db.RecordsAffected() == 0)
            db.Execute(open, {title}, platform::db::dbFailOnError);
    }
}

} // namespace kvb
