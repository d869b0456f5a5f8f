#include "shell/ui/quit/quit.h"

#include "core/edi/component/ediexchangefolder.h"
#include "core/edi/component/edilogarchive.h"
#include "core/files/operations/filedelete.h"
#include "core/workstation/posts/lockfile.h"
#include "core/ui/forms/windows/openforms.h"
#include "core/records/prefs/prefs.h"
#include "core/ini/rentproglink.h"
#include "core/users/techintervention.h"
#include "core/workstation/posts/workstation.h"
#include "platform/os/paths/programfolders.h"
#include "platform/uiservices/dialogservice.h"
#include "platform/uiservices/hourglass.h"
#include "platform/uiservices/msgbox.h"
#include "platform/vb/variant/error.h"
#include "shell/backup/autosave.h"
#include "shell/ui/backup/backuplaunch.h"
#include "shell/backup/backuplists.h"
#include "shell/quit/quitdatabases.h"
#include "core/workstation/quit/runningholds.h"

#include <QDir>
#include <QFile>

namespace kvb {

namespace {

enum class QuitAnswer { Cancel, Quit, QuitWithBackup };

// The main post's closing question. The backup is part of the program, so it is always offered.
QuitAnswer quitAsk()
{
    const int answer = platform::ui::MsgBox(QStringLiteral("Voulez-vous effectuer la sauvegarde journalière ?"),
                                            platform::ui::vbQuestion + platform::ui::vbYesNoCancel,
                                            QStringLiteral("Quitter"));
    if (answer == platform::ui::vbCancel)
        return QuitAnswer::Cancel;
    return answer == platform::ui::vbYes ? QuitAnswer::QuitWithBackup : QuitAnswer::Quit;
}

// Every file of the work folder but the log of the last database opened; errors ignored.
void quitCleanWorkFolder()
{
    const QDir work(platform::ProgramFolders::work());
    for (const QString& name : work.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (name.toUpper() != QLatin1String("KVB.LOG"))
            QFile::remove(work.filePath(name));
    }
}

void quitDeleteEdiExchangeFolder()
{
    try {
        // Asking for the folder makes one when the opening did not; it goes with the rest.
        DeleteFolderTree(EdiExchangeFolder());
    } catch (const platform::Error&) {
        // What cannot be deleted now is purged at a later opening.
    }
    ForgetEdiExchangeFolder();
}

} // namespace

bool RunDoQuit(const QuitOptions& options)
{
    bool dailyBackup = false;
    if (!IsTechMode()) {
        WriteBackupLists();
        if (options.withBackupPrompt && Workstation().MainPost) {
            const QuitAnswer answer = quitAsk();
            if (answer == QuitAnswer::Cancel)
                return false;
            dailyBackup = answer == QuitAnswer::QuitWithBackup;
        }
    }
    const bool checkNetwork = ReadPref(Pref::ControleReseauAvantSauvegarde) == QLatin1String("1");
    if (!UnloadAllForms())
        return false;
    try {
        CheckAutoSave(true);
    } catch (const platform::Error&) {
        // The new copy is whole; an old one that could not be deleted goes at the next copy.
    }

    platform::ui::Hourglass hourglass;
    if (options.setTimer1Enabled)
        options.setTimer1Enabled(false);
    quitCleanWorkFolder();
    quitDeleteEdiExchangeFolder();
    CloseQuitDatabases();
    CloseOccLockFile();
    ReleaseRunningHold();
    try {
        ArchiveEdiLog(true);
    } catch (const platform::Error&) {
        // A file that could not be filed stays where it is, for the next closing; the quit goes on.
    }

    if (options.monthlyBackup)
        LaunchSauvegarde(QStringLiteral("KVBM"), checkNetwork, options.setTimer1Enabled);
    else if (dailyBackup)
        LaunchSauvegarde(QStringLiteral("KVBJ"), checkNetwork, options.setTimer1Enabled);
    ResetRentProgUser();
    return true;
}

} // namespace kvb
