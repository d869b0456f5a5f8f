#include "shell/params/passwordcopy.h"

#include "core/records/year/maindb.h"
#include "core/records/prefs/prefnames.h"
#include "core/records/prefs/prefs.h"
#include "core/settings/knownfolders.h"
#include "core/text/strings/textclean.h"
#include "platform/db/values/daoconstants.h"
#include "platform/db/files/database.h"
#include "platform/os/paths/paths.h"

#include <QDir>

namespace kvb {

QString YearFilePrefix(const QString& fileName)
{
    const QString base = GetFileNamePart(fileName).chopped(qMin<qsizetype>(4, GetFileNamePart(fileName).size()));
    qsizetype digit = 0;
    while (digit < base.size() && !base[digit].isDigit())
        ++digit;
    return base.left(digit).toUpper();
}

int CopyPasswordsToArchives()
{
    const QString prefix = YearFilePrefix(platform::ToWindowsPath(MainDb().Name()));
    const Pref copied[] = {Pref::MotDePasseAdministrateur, Pref::MotDePasseConsultation, Pref::SansMotsDePasse};
    QList<platform::Variant> values;
    for (const Pref pref : copied)
        values << platform::Variant(ReadPref(pref));
    const QDir folder(platform::MapPath(GetDataFolder() + QStringLiteral("ANT\\")));
    int updated = 0;
    for (const QString& name : folder.entryList({QStringLiteral("*.MDB")}, QDir::Files, QDir::Name | QDir::IgnoreCase)) {
        if (YearFilePrefix(name) != prefix)
            continue;
        platform::db::Database archive = platform::db::Database::Open(folder.filePath(name));
        for (int k = 0; k < 3; ++k)
            archive.Execute(QStringLiteral("UPDATE PREF SET PREF=? WHERE NUM=?"), {values[k], platform::Variant(int(copied[k]))},
                            platform::db::dbFailOnError);
        archive.Close();
        ++updated;
    }
    return updated;
}

} // namespace kvb
