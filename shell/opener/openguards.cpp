#include "shell/opener/openguards.h"

#include "closing/annual/closingmarker.h"
#include "core/settings/componentfolder.h"
#include "core/files/operations/filetext.h"
#include "core/records/year/yearflags.h"
#include "core/settings/globalsettings.h"
#include "core/settings/knownfolders.h"
#include "core/settings/programini.h"
#include "platform/os/paths/paths.h"
#include "platform/os/paths/pathtext.h"
#include "platform/os/paths/programfolders.h"
#include "platform/uiservices/dialogservice.h"
#include "platform/vb/variant/conversions.h"
#include "platform/vb/strings/strings.h"

#include <QFile>

namespace kvb {

namespace {

const QString openguardsRefusalTitle = QStringLiteral("Accès impossible");

QString openguardsDataFile(const QString& name) { return GetDataFolder() + name; }

// KVB.INI is there but holds no settings the program can read: a file it may not open, or one
// without its [PARAM] section (overwritten, damaged).
bool openguardsUnreadableIni(const QString& ini)
{
    QFile file(platform::MapPath(ini));
    if (!file.exists())
        return false;
    if (!file.open(QIODevice::ReadOnly))
        return true;
    return !file.readAll().toUpper().contains("[PARAM]");
}

} // namespace

int AnnualClosingWorkstation()
{
    const QString marker = AnnualClosingMarkerPath();
    if (!ExistsFile(marker))
        return 0;
    const double number = platform::Val(platform::Trim(ReadFileText(marker)));
    return number > 0 ? static_cast<int>(number) : 0;
}

bool RefusedDuringAnnualClosing()
{
    const int closing = AnnualClosingWorkstation();
    const int own = static_cast<int>(platform::Val(ReadProgramParam(QStringLiteral("USER"), QStringLiteral("0"))));
    // A marker no closing holds any more was left by one cut short: the year's own journal tells
    // what is left to do once it is open.
    if (closing <= 0 || closing == own || !ClosingMarkerLive())
        return false;
    platform::ui::MsgBox(QStringLiteral("L'accès à ") + Settings().ProgramTitle2
                             + QStringLiteral(" n'est pas autorisé tant que la clôture d'exercice est en cours sur le poste n°")
                             + QString::number(closing) + QStringLiteral(" !"),
                         platform::ui::vbCritical, openguardsRefusalTitle);
    return true;
}

bool RefusedWithoutWorkstationNo(int workstationNo)
{
    if (workstationNo >= 1)
        return false;
    const QString ini = ProgramIniPath();
    QString refusal = QStringLiteral("Le numéro d'utilisateur n'est pas paramétré");
    if (openguardsUnreadableIni(ini))
        refusal = QStringLiteral("Le fichier de paramètres « ") + platform::ToWindowsPath(platform::MapPath(ini))
                  + QStringLiteral(" » ne peut pas être lu : ") + refusal.toLower()
                  + QStringLiteral(".\rRemplacez-le par une copie saine.");
    platform::ui::MsgBox(refusal, platform::ui::vbCritical, openguardsRefusalTitle);
    return true;
}

bool RefusedAfterFailedRenumbering()
{
    if (!ExistsFile(openguardsDataFile(QStringLiteral("Kvb-RenumDAP"))))
        return false;
    platform::ui::MsgBox(
        QStringLiteral("Le processus de renumérotation des comptes de classe 7, intervenu dans le cadre de la DAP, a "
                       "échoué. Veuillez contacter ")
            + Settings().ProgramTitle + QStringLiteral(" afin de résoudre ce problème."),
        platform::ui::vbCritical, openguardsRefusalTitle);
    return true;
}

QString LockFilePathFor(const QString& databasePath)
{
    return databasePath.left(databasePath.size() - 4) + QStringLiteral(".OCC");
}

QString DraftFilePathFor(const QString& databasePath, int workstationNo)
{
    const QString fileName = databasePath.mid(databasePath.lastIndexOf(QLatin1Char('\\')) + 1);
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    const QString baseName = dot < 0 ? fileName : fileName.left(dot);
    return platform::WithTrailingBackslash(platform::ToWindowsPath(platform::ProgramFolders::work()))
        + QStringLiteral("TempKVB\\") + baseName + QString::number(workstationNo) + QStringLiteral(".TMP");
}

void WriteCrpcenToPlanete(const QString& crpcen)
{
    QFile file(platform::MapPath(GetSystemFolder() + QStringLiteral("PlaneteV4.config")));
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QByteArray text = file.readAll();
    file.close();

    const QByteArray element = QByteArrayLiteral("add key=\"crpcen\"");
    const qsizetype start = text.indexOf(element);
    if (start < 0)
        return;
    const qsizetype close = text.indexOf('>', start);
    const QByteArray rest = close < 0 ? QByteArray() : text.mid(close + 1);
    const QByteArray written = text.left(start) + element + QByteArrayLiteral(" value=\"")
        + crpcen.toHtmlEscaped().toUtf8() + QByteArrayLiteral("\" />") + rest;
    if (written != text && file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(written);
}

bool EntryAllowedIn(const QString& databasePath)
{
    return !IsArchiveDatabase(databasePath);
}

} // namespace kvb
