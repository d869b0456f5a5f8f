/*
 * Offers a waiting update to the user, and cleans up once it has been installed.
 * PendingUpdatePrompt reads the marker first: STATUS 1 leads to the cleaning alone, any other
 * value to the question, the check of the installer, and then the host's quit, start and
 * unloadMain in that order. It calls neither UpdateWaiting nor NameProgramForInstaller, so both
 * are left to its caller.
 */
#include "shell/update/pendingupdate.h"

#include "core/settings/globalsettings.h"
#include "core/settings/programidentity.h"
#include "core/workstation/quit/updatemarker.h"
#include "platform/os/ini/inifile.h"
#include "platform/os/paths/paths.h"
#include "platform/os/paths/pathtext.h"
#include "platform/uiservices/dialogservice.h"
#include "shell/update/deliveredupdate.h"

#include <QDir>
#include <QFile>

namespace kvb {

namespace {

QStringList pendingupdateFiles(const QString& updateFolder, const QString& pattern)
{
    return QDir(platform::MapPath(updateFolder)).entryList({pattern}, QDir::Files, QDir::Name);
}

} // namespace

bool UpdateWaiting(const QString& updateFolder)
{
    // Any "*.exe" counts here, even one that PendingInstaller will refuse.
    return !pendingupdateFiles(updateFolder, QStringLiteral("*.exe")).isEmpty();
}

QString PendingInstaller(const QString& updateFolder)
{
    // Only the program's own installer, copied beside the update when it was delivered, is
    // started: a program that came with the download is never run unchecked.
    const QStringList installer = pendingupdateFiles(updateFolder, QStringLiteral("PONTREL.EXE"));
    if (installer.isEmpty())
        return QString();
    // The name is taken as listed, since the filter ignores case and the file may be spelled
    // "pontrel.exe" on a disk that tells cases apart.
    const QString copy = QDir(platform::MapPath(updateFolder)).filePath(installer.first());
    QFile own(InstallerProgramPath());
    QFile placed(copy);
    // The copy must match the running program's own installer byte for byte. Sizes are compared
    // first, so files of different length are refused without being read; a file that cannot be
    // opened on either side is refused too.
    if (!own.open(QIODevice::ReadOnly) || !placed.open(QIODevice::ReadOnly) || own.size() != placed.size()
        || own.readAll() != placed.readAll())
        return QString();
    return copy;
}

void NameProgramForInstaller(const QString& productIni, const QString& dataFolder)
{
    const QString section = QStringLiteral("PATHAPP");
    const QString key = QStringLiteral("KVB");
    // An entry already present is kept whatever it names. Otherwise a data folder "D:\Data" gives
    // "D:\Data\KVB.EXE".
    if (platform::GetPrivateProfileString(section, key, QString(), productIni).isEmpty())
        platform::WritePrivateProfileString(section, key, platform::WithTrailingBackslash(dataFolder) + QStringLiteral("KVB.EXE"),
                                            productIni);
}

void PendingUpdatePrompt(const QString& updateFolder, const PendingUpdateHost& host)
{
    const QString marker = UpdateMarkerIni();
    // With no marker file the default "0" applies, and the user is asked.
    if (platform::GetPrivateProfileString(QStringLiteral("MAJ"), QStringLiteral("STATUS"), QStringLiteral("0"), marker)
        == QLatin1String("1")) {
        // Installed: the folder and the marker go.
        QDir folder(platform::MapPath(updateFolder));
        // Only files directly in the folder are removed; subfolders stay, and a file that cannot
        // be deleted does not stop the loop.
        for (const QString& file : folder.entryList(QDir::Files))
            folder.remove(file);
        // While the marker says 1 every call ends in this branch, so it must go before a later
        // update can be offered.
        QFile::remove(platform::MapPath(marker));
        return;
    }
    if (platform::ui::MsgBox(QStringLiteral("Vous avez récemment téléchargé une mise à jour de ") + Settings().ProgramTitle
                                 + QStringLiteral(".\r\nVoulez-vous l'installer maintenant ?"),
                             platform::ui::vbQuestion | platform::ui::vbYesNo, MakerTitle)
        != platform::ui::vbYes)
        return;
    const QString installer = PendingInstaller(updateFolder);
    // The user has already agreed, so a refusal is told, and the update folder is left as it is.
    if (installer.isEmpty()) {
        platform::ui::MsgBox(QStringLiteral("Cette mise à jour ne peut pas être installée : son programme d'installation n'est pas celui de ")
                                 + Settings().ProgramTitle + u'.',
                             platform::ui::vbExclamation, MakerTitle);
        return;
    }
    // Quitting comes before the marker is written and the installer started, so a refusal here
    // changes neither.
    if (!host.quit())
        return;
    // Reset before the start: written afterwards, the 0 could overwrite the 1 that reports a
    // finished installation.
    platform::WritePrivateProfileString(QStringLiteral("MAJ"), QStringLiteral("STATUS"), QStringLiteral("0"), marker);
    host.start(installer);
    host.unloadMain();
}

} // namespace kvb
