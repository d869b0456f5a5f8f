/*
 * Shares accounting dates and activity flags with a separate rental program through an INI file in
 * that program's folder. LocateRentProg fills the workstation settings with the folder and name;
 * the other routines build the file's path from them, so it has to run first. With the link off,
 * the writers do nothing and the date checks accept any date. This side writes its own section and
 * reads the other program's date from another one.
 */
#include "core/ini/rentproglink.h"

#include "core/ini/inikeys.h"
#include "core/workstation/posts/workstation.h"
#include "core/workstation/posts/workstationservices.h"
#include "platform/os/paths/paths.h"
#include "platform/os/paths/pathtext.h"
#include "platform/os/paths/programfolders.h"
#include "platform/uiservices/dialogservice.h"
#include "platform/vb/variant/conversions.h"
#include "platform/vb/format/format.h"
#include "platform/vb/strings/strings.h"

#include <QDir>
#include <QFileInfo>

namespace kvb {

namespace {

const QString rentproglinkOurSection = QStringLiteral("GESTION_TALVO");

// The folder is tested first, so a workstation without the rental program does not query the
// services at all.
bool rentproglinkOn()
{
    if (Workstation().RentProgFolder.isEmpty())
        return false;
    WorkstationServices& services = InstalledWorkstationServices();
    return services.RentLinkOn() && !services.IsDemoDatabase();
}

// Joins the parts without adding a separator: RentProgFolder must already end with a backslash, as
// LocateRentProg leaves it.
QString rentproglinkFile()
{
    const WorkstationSettings& settings = Workstation();
    return settings.RentProgFolder + (settings.RentProgClientSub == 1 ? QLatin1String("CLIENT\\") : QLatin1String())
        + QLatin1String("GESTION.INI");
}

// One key per workstation in the shared file, so that posts do not overwrite each other: prefix
// "USER" on workstation 3 gives "USER3".
QString rentproglinkWorkstationKey(const QString& prefix)
{
    return prefix + QString::number(Workstation().WorkstationNo);
}

// A failed write goes unreported, as WriteIniKey swallows the error.
void rentproglinkWrite(const QString& key, const QString& value)
{
    WriteIniKey(rentproglinkOurSection, key, value, rentproglinkFile());
}

// "DD/MM/YYYY" as "YYYYMMDD"; a text that is no date stays as it is, as Format leaves it.
QString rentproglinkCompactDate(const QString& date)
{
    return platform::Format(platform::Variant(date), QStringLiteral("yyyymmdd"));
}

} // namespace

// Tries the marker file first, then the accounting server's INI. Folder and name are cleared
// beforehand, so that a search that finds nothing leaves the link off.
void LocateRentProg(WorkstationSettings& settings)
{
    settings.RentProgFolder.clear();
    settings.RentProgName.clear();
    const QString marker = QDir(platform::ProgramFolders::data()).filePath(QStringLiteral("WEX Gérance.TXT"));
    const QString param = QStringLiteral("PARAM");
    const QString exportKey = QStringLiteral("PATH_EXPORT_GERANCE");
    const QString exportFolder = ReadIniKey(param, exportKey, QString(), marker);
    // Read as a number the key is 0 for a folder, so "CLIENT\" is added only when it is absent.
    settings.RentProgClientSub = ReadIniKeyNumber(param, exportKey, QStringLiteral("1"), marker);
    if (!exportFolder.isEmpty()) {
        settings.RentProgFolder = platform::WithTrailingBackslash(exportFolder);
        settings.RentProgName = ReadIniKey(param, QStringLiteral("NOM_LOGICIEL_DEPORTE"), QString(), marker);
        return;
    }
    const QString serverIni =
        ReadIniKey(QStringLiteral("LOCALISATION"), QStringLiteral("SERVEUR_COMPTA"), QString(), QStringLiteral("RERERERIZ.INI"));
    if (serverIni.isEmpty() || !QFileInfo::exists(platform::MapPath(serverIni)))
        return;
    const QString accounting = ReadIniKey(QStringLiteral("SERVEURS"), QStringLiteral("@CPTA"), QString(), serverIni);
    // InStr counts from 1 and gives 0 when there is no "+". For "D:\CPTA +X" it gives 9; the 8
    // characters before it, trimmed and closed with a backslash, become "D:\CPTA\".
    const int plus = platform::InStr(accounting, QStringLiteral("+"));
    if (plus == 0)
        return;
    settings.RentProgFolder = platform::WithTrailingBackslash(platform::Trim(platform::Left(accounting, plus - 1)));
    settings.RentProgName = QStringLiteral("VARDO-WIN");
}

void WriteRentProgState()
{
    if (!rentproglinkOn())
        return;
    WorkstationServices& services = InstalledWorkstationServices();
    rentproglinkWrite(QStringLiteral("DTCOMPTA"), rentproglinkCompactDate(services.ReadPref(Pref::DateComptable)));
    // The last entry that the daily closing took.
    const double lastClosed = platform::Val(services.ReadPref(Pref::NoEcrDerniereEcrCloturee));
    // Any difference counts as pending, not only a higher number. Val turns an empty preference
    // into 0.
    const bool pending = services.LastEntryNo(false) != lastClosed;
    rentproglinkWrite(QStringLiteral("ENCOURS"), pending ? QStringLiteral("1") : QStringLiteral("0"));
    rentproglinkWrite(rentproglinkWorkstationKey(QStringLiteral("USER")), QStringLiteral("1"));
}

void ResetRentProgUser()
{
    if (rentproglinkOn())
        rentproglinkWrite(rentproglinkWorkstationKey(QStringLiteral("USER")), QStringLiteral("0"));
}

void SetRentProgUserEcr(int count)
{
    if (rentproglinkOn())
        rentproglinkWrite(rentproglinkWorkstationKey(QStringLiteral("USER_ECR")), QString::number(count));
}

// True when the date is on or after the rental program's, the same day included. rentDate is
// filled only when that program has written a date; otherwise the answer is true and rentDate is
// left as it was.
bool IsAfterRentProgDate(const QString& date, QString& rentDate)
{
    if (!rentproglinkOn())
        return true;
    const QString theirs =
        ReadIniKey(QStringLiteral("GESTION_VARDO"), QStringLiteral("DTCOMPTA"), QString(), rentproglinkFile());
    if (theirs.isEmpty())
        return true;
    // Cuts "20240315" into "15/03/2024" for display.
    rentDate = platform::Mid(theirs, 7, 2) + QLatin1Char('/') + platform::Mid(theirs, 5, 2) + QLatin1Char('/')
        + platform::Left(theirs, 4);
    // Texts of the form YYYYMMDD sort as their dates do: against "20240315", 15/03/2024 passes and
    // 14/03/2024 does not.
    return rentproglinkCompactDate(date) >= theirs;
}

bool CheckRentProgDate()
{
    return CheckRentProgDate(InstalledWorkstationServices().ReadPref(Pref::DateComptable));
}

// Shows the message itself on a refusal, so the caller only has to stop. The message can use
// rentDate because a false answer comes only after it was filled.
bool CheckRentProgDate(const QString& date)
{
    QString rentDate;
    if (IsAfterRentProgDate(date, rentDate))
        return true;
    platform::ui::MsgBox(QStringLiteral("Vous ne pouvez plus saisir à cette date comptable car ") + Workstation().RentProgName
                             + QStringLiteral(" est à la journée du ") + rentDate + QStringLiteral(" !"),
                         platform::ui::vbInformation, QStringLiteral("Changement de date"));
    return false;
}

} // namespace kvb
