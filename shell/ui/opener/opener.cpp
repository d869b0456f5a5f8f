#include "shell/ui/opener/opener.h"

#include "closing/annual/closingresume.h"
#include "core/records/year/closemaindb.h"
#include "core/workstation/posts/lockfile.h"
#include "core/records/year/maindb.h"
#include "core/ui/forms/menus/menubar.h"
#include "declarations/dap/dapsession.h"
#include "core/settings/officefolders.h"
#include "core/records/prefs/prefs.h"
#include "core/workstation/posts/workstation.h"
#include "core/records/year/yearflags.h"
#include "platform/db/values/daoerrors.h"
#include "platform/os/files/otherpostwait.h"
#include "platform/os/paths/paths.h"
#include "platform/uiservices/dialogservice.h"
#include "platform/vb/variant/error.h"
#include "schema/catalogue/newdatabase.h"
#include "schema/upgrade/chain/upgradechain.h"
#include "shell/ui/menus/menutag.h"
#include "shell/opener/openguards.h"
#include "shell/ui/years/yearlistmenu.h"

namespace kvb {

namespace {

QString& openerDraftFilePath()
{
    static QString path;
    return path;
}

YearOpening openerEnd(YearOpenHost& host)
{
    host.EndProgram();
    return YearOpening::Ended;
}

// The refusals after the database is open leave by the quit procedure, without backup.
YearOpening openerQuitAndEnd(YearOpenHost& host)
{
    qint16 ask = 0;
    host.DoQuit(ask);
    return openerEnd(host);
}

// A database that does not open (missing, damaged, held exclusive elsewhere) cannot be worked
// in, and the one open before is already closed: the program ends after saying why.
YearOpening openerOpenFailed(YearOpenHost& host, const QString& caption, int error)
{
    // A file other posts kept busy past the wait is said as a lock record held too long is.
    const QString why = error == platform::db::jeterr::RecordLocked ? platform::OtherPostWaitExpired()
                                                                    : QStringLiteral("Erreur ") + QString::number(error);
    platform::ui::MsgBox(QStringLiteral("L'exercice '") + caption + QStringLiteral("' n'a pas pu être ouvert.\r") + why,
                         platform::ui::vbCritical, QStringLiteral("Accès impossible"));
    host.CloseReferenceDb();
    return openerEnd(host);
}

// A file found with a damaged page before anything wrote to it (the database layer reads it whole
// after a session that ended without closing it or a write by another program, and once a day)
// is said so with the road to its repair.
YearOpening openerDamaged(YearOpenHost& host, const QString& caption)
{
    CloseMainDb();
    platform::ui::MsgBox(QStringLiteral("L'exercice '") + caption
                             + QStringLiteral("' est endommagé : une partie de son fichier ne peut plus être lue. "
                                              "Rien n'y a été écrit.\r")
                             + QStringLiteral("Pour le réparer, relancez le programme en tenant la touche Ctrl "
                                              "enfoncée (utilitaires de démarrage, « Réparer »), ou restaurez la "
                                              "dernière sauvegarde de l'exercice."),
                         platform::ui::vbCritical, QStringLiteral("Accès impossible"));
    host.CloseReferenceDb();
    return openerEnd(host);
}

// A database lacking tables of the schema (a file cut or damaged) gets them back, empty, once it
// stands at the program's version and before any routine reads them; the user is told which.
void openerRestoreMissingTables(const QString& caption)
{
    QStringList restored;
    try {
        platform::db::Database db = MainDb();
        restored = RestoreMissingAccountingYearTables(db);
    } catch (const platform::Error& error) {
        platform::ui::MsgBox(QStringLiteral("Des tables manquent à l'exercice '") + caption
                                 + QStringLiteral("' et n'ont pas pu être recréées.\r") + QString::number(error.number())
                                 + QStringLiteral(" : ") + error.description(),
                             platform::ui::vbExclamation, QStringLiteral("Attention"));
        return;
    }
    if (!restored.isEmpty())
        platform::ui::MsgBox(QStringLiteral("L'exercice '") + caption + QStringLiteral("' n'avait pas les tables ")
                                 + restored.join(QStringLiteral(", "))
                                 + QStringLiteral(".\rElles ont été recréées vides : restaurez une sauvegarde si "
                                                  "elles contenaient des données."),
                             platform::ui::vbExclamation, QStringLiteral("Attention"));
}

} // namespace

YearOpening OpenYearFromMenu(YearOpeningWindow& window, int index)
{
    YearList& years = window.Years();
    if (years.CheckedRow() == index && MainDbOpen())
        return YearOpening::AlreadyOpen;
    if (!window.CloseOtherWindows())
        return YearOpening::WindowsKept;
    window.PrepareFrame();

    const QString path = years.Path(index);
    const QString caption = years.Caption(index);
    years.Check(index);
    DrawYearMenuCheck(window.YearMenu(), years);
    CloseMainDb();

    YearOpenHost host(window, platform::MapPath(path), caption);
    if (RefusedDuringAnnualClosing())
        return openerEnd(host);

    if (const int error = host.OpenYearDb(false); error == platform::db::jeterr::DamagedFile)
        return openerDamaged(host, caption);
    else if (error != 0)
        return openerOpenFailed(host, caption, error);
    try {
        host.ReopenPrefRs();
    } catch (const platform::Error& error) {
        // Without its parameters (no table PREF) nothing tells what the year is.
        CloseMainDb();
        return openerOpenFailed(host, caption, error.number());
    }

    SetOccLockFilePath(LockFilePathFor(path));
    InitWorkstation();
    openerDraftFilePath() = DraftFilePathFor(path, Workstation().WorkstationNo);
    WriteCrpcenToPlanete(ReadPref(Pref::Crpcen));
    // No entry in a closed year's copy, nor once the declaration was sent while its component is usable.
    SetEntryAllowed(EntryAllowedIn(path) && !DapSentBlocksEntry());

    if (RefusedWithoutWorkstationNo(Workstation().WorkstationNo) || RefusedAfterFailedRenumbering())
        return openerQuitAndEnd(host);
    // A closing cut short before the reopening is cleared here; one cut short after it waits
    // for the login, which tells who may finish it.
    SettleInterruptedClosing();

    InitOfficeFolders();
    if (!OpeningGoesOn(CheckAndUpgradeDb(host)))
        return YearOpening::Ended;
    openerRestoreMissingTables(caption);
    return YearOpening::Opened;
}

QString DraftFilePath() { return openerDraftFilePath(); }

} // namespace kvb
