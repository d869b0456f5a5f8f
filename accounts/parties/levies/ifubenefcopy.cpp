#include "accounts/parties/levies/ifubenefcopy.h"

#include "core/records/year/archivenames.h"
#include "core/records/year/maindb.h"
#include "core/records/prefs/prefs.h"
#include "core/records/recordset/records.h"
#include "core/records/year/yearflags.h"
#include "core/settings/knownfolders.h"
#include "platform/db/values/daoconstants.h"
#include "platform/db/recordset/field.h"
#include "platform/os/paths/paths.h"
#include "platform/vb/variant/conversions.h"
#include "platform/vb/variant/error.h"

#include <QFileInfo>

namespace kvb {

namespace {

bool ifubenefcopyCopied(const QString& field)
{
    const QString name = field.toUpper();
    if (name == QLatin1String("IFU_BENEF"))
        return false;
    return name.startsWith(QLatin1String("IFU_")) || name.startsWith(QLatin1String("ADR")) || name == QLatin1String("ITAUXZERO")
           || name == QLatin1String("CP") || name == QLatin1String("LOC") || name == QLatin1String("EMAIL");
}

} // namespace

void CopyIfuBenefToCurrentYear(qint32 num)
{
    platform::db::Database archive = MainDb();
    if (archive.isNothing())
        return;
    platform::db::Recordset source =
        archive.OpenRecordset(QStringLiteral("SELECT * FROM INTERV WHERE NUM=?"), platform::db::dbOpenSnapshot, {num});
    if (source.Eof() || platform::CStr(GetField(source, QStringLiteral("IFU_BENEF"))) != QLatin1String("1"))
        return;
    if (!IsArchiveDatabase(archive.Name()) || !ReadPref(Pref::DateComptable).startsWith(QLatin1String("31/12")))
        return;
    const QString path = platform::MapPath(GetArchBaseName(archive.Name()) + QStringLiteral(".mdb"), GetDataFolder());
    if (!QFileInfo::exists(path))
        return;
    try {
        platform::db::Database current = platform::db::Database::Open(path);
        platform::db::Recordset target = current.OpenRecordset(QStringLiteral("SELECT * FROM INTERV WHERE NUM=? AND IFU_BENEF=1"),
                                                               platform::db::dbOpenDynaset, {num});
        if (!target.Eof() && EditRec(target)) {
            const platform::db::FieldCollection fields = source.Fields();
            for (int i = 0; i < fields.Count(); ++i) {
                const QString name = fields.Item(i).Name();
                if (!ifubenefcopyCopied(name))
                    continue;
                try {
                    SetField(target, name, source.Value(i));
                } catch (const platform::Error&) {
                    // A field the current year lacks or refuses is left as it is.
                }
            }
            UpdateRec(target, false);
        }
        target.Close();
        current.Close();
    } catch (const platform::Error&) {
        // Missing, locked or damaged: the current year keeps its record.
    }
}

} // namespace kvb
