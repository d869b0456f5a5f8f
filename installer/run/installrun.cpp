#include "installer/run/installrun.h"

#include "core/files/operations/filetext.h"
#include "core/workstation/quit/companionquit.h"
#include "core/workstation/quit/runningholds.h"
#include "installer/folders/installerfolders.h"
#include "installer/quit/postsquit.h"
#include "installer/run/installcopies.h"
#include "installer/run/installend.h"
#include "installer/run/unzipstep.h"
#include "platform/os/paths/paths.h"
#include "platform/uiservices/dialogservice.h"
#include "platform/uiservices/hourglass.h"
#include "platform/vb/variant/error.h"

#include <QDir>
#include <QFileInfo>

namespace kvb {

namespace {

void installrunCall(const std::function<void()>& step)
{
    if (step)
        step();
}

void installrunRefuse(const QString& message)
{
    platform::ui::MsgBox(message, platform::ui::vbCritical, QStringLiteral("Mise à jour"));
}

// A main program in use is never replaced, whatever the update holds: the other workstations are
// asked to quit, and the update is refused while one still runs.
bool installrunProgramsFree(const InstallerOptions& options, const InstallPaths& paths)
{
    if (options.backupProgramUpdate) {
        if (ExistsFile(paths.tree + QStringLiteral("\\QZT.EXE")) && !VerifQuitte(options.backupFolder + QStringLiteral("QZT.EXE"))) {
            installrunRefuse(QStringLiteral("Le programme de sauvegarde ne peut être mis à jour car il est en cours d'utilisation actuellement !"));
            return false;
        }
        return true;
    }
    if (VerifQuitte(paths.program + QStringLiteral("\\KVB.EXE")))
        return true;
    installrunRefuse(IsMultiSaisieInUse()
                         ? QStringLiteral("Veuillez d'abord quitter le programme de comptabilité sur les postes de saisie !")
                         : QStringLiteral("Veuillez d'abord quitter le programme de consultation et les prétaxes sur les autres postes !"));
    return false;
}

QDateTime installrunWritten(const QString& path)
{
    return QFileInfo(platform::MapPath(path)).lastModified();
}

// The update's main program may not be older than the installed one, to the second.
bool installrunVersionAccepted(const InstallPaths& paths)
{
    const QString installed = paths.program + QStringLiteral("\\KVB.EXE");
    const QString received = paths.tree + QStringLiteral("\\KVB.EXE");
    if (!ExistsFile(paths.program + QStringLiteral("\\KVBREM.MDB")) || !ExistsFile(installed) || !ExistsFile(received)
        || installrunWritten(installed) <= installrunWritten(received))
        return true;
    const QString format = QStringLiteral("dd/MM/yyyy");
    platform::ui::MsgBox(QStringLiteral("La version de KVB.EXE qui vous voulez installer date du ")
                             + installrunWritten(received).toString(format)
                             + QStringLiteral(" et est plus ancienne que l'actuelle qui date du ")
                             + installrunWritten(installed).toString(format) + QStringLiteral("."),
                         platform::ui::vbCritical, QStringLiteral("Echec d'installation"));
    return false;
}

void installrunCopyFailed(const QString& file, const platform::Error& error)
{
    platform::ui::MsgBox(QStringLiteral("Erreur ") + QString::number(error.number()) + QStringLiteral(" en rechargeant ") + file
                             + QStringLiteral("."),
                         platform::ui::vbOKOnly, QStringLiteral("Erreur"));
}

void installrunSavingFailed(const QString& what, const platform::Error& error, const QString& title, const QString& after)
{
    platform::ui::MsgBox(QStringLiteral("La copie de sauvegarde ") + what + QStringLiteral(" a échoué (erreur ")
                             + QString::number(error.number()) + QStringLiteral(" : ") + error.description()
                             + QStringLiteral(").") + after,
                         platform::ui::vbExclamation, title);
}

// The copies of an update; False when the run must end before the end of its copies.
bool installrunUpdate(const InstallerOptions& options, const InstallPaths& paths, bool hadConsultation,
                      const CopyProgress& progress)
{
    if (!installrunVersionAccepted(paths))
        return false;
    CopyInstalledFile(paths.tree + QStringLiteral("\\QZT.EXE"), options.backupFolder + QStringLiteral("QZT.EXE"));
    if (options.backupProgramUpdate)
        return true;
    try {
        // Nothing of the update has landed yet: without its saving copy it does not take place.
        SaveProgramCopy(options, paths, progress);
    } catch (const platform::Error& error) {
        installrunSavingFailed(QStringLiteral("du programme"), error, options.title,
                               QStringLiteral("\rLa mise à jour n'est PAS FAITE."));
        return false;
    }
    try {
        WriteVersionNote(options, paths);
    } catch (const platform::Error&) {
        // The main program then only misses the date of the version it replaced.
    }
    try {
        CopyMainProgram(options, paths);
    } catch (const platform::Error& error) {
        installrunCopyFailed(QStringLiteral("KVB.EXE"), error);
        return false;
    }
    if (hadConsultation)
        CopyConsultationProgram(options, paths);
    try {
        CopyDatabases(options, paths);
    } catch (const platform::Error& error) {
        installrunCopyFailed(QStringLiteral("Kvb.mdb"), error);
        return false;
    }
    CopyFonts(paths);
    CopyComponents(paths);
    try {
        SaveClosedYearCopy(options, paths, progress);
    } catch (const platform::Error& error) {
        installrunSavingFailed(QStringLiteral("des exercices clos"), error, options.title, QString());
    }
    CopyUpdateFolders(paths, progress);
    return true;
}

} // namespace

InstallEnd RunInstallation(const InstallerOptions& options, const InstallHost& host)
{
    if (host.setDialogEnabled)
        host.setDialogEnabled(false);
    InstallPaths paths{.tree = options.unzipFolder, .program = options.programFolder};
    int code = 0;
    QString reason;
    if (options.multiDisk) {
        code = ReloadDiskettes(options, host.processEvents, reason);
    } else {
        platform::ui::SetHourglass(true);
        code = UnzipWhole(options.archive, options.unzipFolder, reason);
        paths.tree += QStringLiteral("\\Maj");
    }
    if (code != 0) {
        platform::ui::SetHourglass(false);
        platform::ui::MsgBox(QStringLiteral("Le fichier 'Maj.zip' n'a pas pu être copié ou est endommagé. (") + QString::number(code)
                                 + QStringLiteral(")\rLa mise à jour n'est PAS FAITE.")
                                 + (reason.isEmpty() ? QString() : QStringLiteral("\r\r") + reason),
                             platform::ui::vbInformation, options.title);
        QuitInstaller();
        return InstallEnd::Ended;
    }
    if (!installrunProgramsFree(options, paths)) {
        platform::ui::SetHourglass(false);
        QuitInstaller();
        if (host.setDialogEnabled)
            host.setDialogEnabled(true);
        return InstallEnd::Refused;
    }
    const bool hadConsultation = ExistsFile(paths.program + QStringLiteral("\\KVBC.EXE"));
    installrunCall(host.hideDialog);
    if (host.showProgress)
        host.showProgress(options.title, options.installation ? QStringLiteral("Installation en cours...")
                                                              : QStringLiteral("Mise à jour en cours..."));
    installrunCall(host.processEvents);
    bool copied = true;
    if (options.installation) {
        QDir().mkdir(platform::MapPath(paths.program));
        try {
            MyDirCopy(paths.tree, paths.program, host.showFile);
        } catch (const platform::Error&) {
            // What could be copied is installed; the rest stays in the archive.
        }
    } else {
        copied = installrunUpdate(options, paths, hadConsultation, host.showFile);
    }
    RemoveUnzipFolder(options.unzipFolder);
    installrunCall(host.processEvents);
    installrunCall(host.closeProgress);
    platform::ui::SetHourglass(false);
    if (copied) {
        WriteRunLogs(options);
        RenameUpdatedPrograms(options.programFolder);
        if (options.endMessage)
            platform::ui::MsgBox(EndMessage(options), platform::ui::vbInformation, options.title);
        MarkUpdateInstalled();
        StartAfterRun(options);
    }
    QuitInstaller();
    return InstallEnd::Ended;
}

void QuitInstaller()
{
    WithdrawQuitSignal();
}

} // namespace kvb
