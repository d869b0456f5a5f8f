#include "shell/startup/firstrun.h"

#include "core/users/passwordhash.h"
#include "core/records/prefnames.h"
#include "core/settings/programini.h"
#include "schema/catalogue/newdatabase.h"

#include <QDir>
#include <QFileInfo>
#include <map>

namespace kvb {

namespace {

bool firstrunCreateYear(const QString& path, const QString& officeName, const QDate& today)
{
    if (QFileInfo::exists(path))
        return true;
    platform::db::Database db = CreateAccountingYearDb(path);
    // The administrator's password is the default the login resets to.
    const std::map<Pref, QString> prefs{
        {Pref::IntituleEtude, officeName},
        {Pref::DateComptable, today.toString(QStringLiteral("dd/MM/yyyy"))},
        {Pref::DateReouvertureExercice, QDate(today.year(), 1, 1).toString(QStringLiteral("dd/MM/yyyy"))},
        {Pref::MotDePasseAdministrateur,
         HashPassword(ReadProgramParam(QStringLiteral("MDPADMIN"), QStringLiteral("7319")))},
    };
    for (const auto& [pref, value] : prefs) {
        const qint32 num = static_cast<qint32>(pref);
        db.Execute(QStringLiteral("DELETE FROM PREF WHERE NUM=?"), {num});
        db.Execute(QStringLiteral("INSERT INTO PREF (NUM, PREF) VALUES (?, ?)"), {num, value});
    }
    db.Close();
    return QFileInfo::exists(path);
}

} // namespace

bool PrepareFirstRun(const QString& dataFolder, const QDate& today)
{
    if (!QDir().mkpath(dataFolder))
        return false;
    if (ReadProgramParam(QStringLiteral("USER"), QString()).isEmpty())
        WriteProgramParam(QStringLiteral("USER"), QStringLiteral("1"));
    const QDir folder(dataFolder);
    return firstrunCreateYear(folder.filePath(QStringLiteral("KVB.MDB")), FirstRunOfficeName, today)
        && firstrunCreateYear(folder.filePath(QStringLiteral("ZIVUVU.MDB")), FirstRunDemoOfficeName, today);
}

} // namespace kvb
