/*
 * Takes a closing from its reopened year to its end, and decides at an opening what becomes of one
 * that was cut short. The stage read from the journal drives it: SettleInterruptedClosing deals
 * with Started, ResumeInterruptedClosing with CarriedForward and later, and FinishAnnualClosing
 * runs the stages that remain. The marker shows whether another closing is still at work, in which
 * case journal and marker are left alone. Both ends of FinishAnnualClosing remove the marker and
 * call the host's quit.
 */
#include "closing/annual/closingresume.h"

#include "archives/store/archivebuild.h"
#include "archives/store/archivedb.h"
#include "closing/advance/advanceposting.h"
#include "closing/annual/closingmarker.h"
#include "closing/annual/closingsteps.h"
#include "core/files/operations/filetext.h"
#include "core/records/year/maindb.h"
#include "core/records/prefs/prefs.h"
#include "core/workstation/posts/workstation.h"
#include "platform/db/statements/transaction.h"
#include "platform/uiservices/dialogservice.h"
#include "platform/vb/variant/error.h"

#include <QFile>
#include <QTemporaryDir>

namespace kvb {

namespace {

using namespace platform::ui;

const QString resumeTitle = QStringLiteral("Clôture d'exercice");

void resumeStage(ClosingStage stage, const std::function<void()>& work)
{
    // The stage is written after the work and in its transaction: if the work throws, the journal
    // keeps the earlier stage and the next opening runs this work again.
    platform::db::RunInTransaction([&] {
        if (work)
            work();
        SetClosingStage(stage);
    });
}

// Cut short between the year's commit and the archive's, the archive still lacks the closed year:
// it takes it from the year's copy under "ANT\", which holds the same lines. The copy predates the
// accounts the closing added before the archive took the year: a scratch copy of it gets them the
// same way (the office's copy stays as it was taken).
void resumeArchive(const AnnualClosingJournal& journal)
{
    platform::db::Database archive = OpenArchDb();
    if (archive.isNothing())
        return;
    // An archive with as many lines as the journal noted has not received the closed year. With
    // 5000 noted, 5000 found starts the copy, while 6200 found means that the year is already in
    // and must not be copied twice.
    if (AccountArchiveLines(archive) == journal.archiveLines) {
        // The folder and the scratch copy in it are deleted when this object goes out of scope, so
        // the copy has to be closed before then on every path.
        QTemporaryDir scratch;
        const QString scratchPath = scratch.filePath(QStringLiteral("CLOTURE.MDB"));
        if (!scratch.isValid() || !QFile::copy(ClosingCopyPath(MainDb().Name(), journal.closing), scratchPath)) {
            archive.Close();
            throw platform::Error(75, QStringLiteral("La copie d'archivage de l'exercice clos n'a pas pu être lue."));
        }
        platform::db::Database copy = platform::db::Database::Open(scratchPath);
        try {
            // Comes before the copy to the archive, which would otherwise lack the accounts that
            // the reopened year's lines refer to.
            AddClosingAccounts(copy);
            platform::db::RunInTransaction([&archive, &copy] {
                CopyYearToArchive(archive, copy, QStringLiteral("Mise à jour de l'archive - NE PAS INTERROMPRE !!!"));
            });
        } catch (...) {
            copy.Close();
            archive.Close();
            throw;
        }
        copy.Close();
    }
    archive.Close();
}

void resumeQuit(const AnnualClosingHost& host)
{
    // The host may leave quit empty; the closing then just returns to its caller.
    if (host.quit)
        host.quit();
}

} // namespace

void FinishAnnualClosing(const AnnualClosingJournal& journal, const AnnualClosingHost& host, bool archiveCommitted)
{
    // Rebuilt from the journal because the ClosingYear of the carry-forward may have gone with its
    // process; TidyReopenedYear needs the closing date and the placeholder account from it.
    ClosingYear year;
    year.closing = QDate::fromString(journal.closing, QStringLiteral("dd/MM/yyyy"));
    year.reopening = QDate::fromString(journal.reopening, QStringLiteral("dd/MM/yyyy"));
    year.placeholder = journal.placeholder;
    try {
        // journal.stage stays what it was on entry, and the tests rely on the order of the enum.
        // From CarriedForward all the stages run; from Compacted, the tidying and the advance
        // entries; from Tidied, the advance entries alone; the archive check runs in each case.
        if (journal.stage <= ClosingStage::CarriedForward) {
            if (!archiveCommitted)
                resumeArchive(journal);
            // Compacting closes and reopens the database, so it cannot sit inside the transaction
            // that records its stage. Cut short between the two, the closing compacts once more,
            // which does no harm to the data.
            CompactReopenedYear(host.reopenDatabase);
            resumeStage(ClosingStage::Compacted, {});
        }
        if (journal.stage <= ClosingStage::Compacted)
            resumeStage(ClosingStage::Tidied, [&year] { TidyReopenedYear(year); });
        // The carry-forward set DateComptable to the reopening date, so the advance entries are
        // posted as of that day.
        if (journal.stage <= ClosingStage::Tidied)
            resumeStage(ClosingStage::AdvancePosted, [] { PostEcrAvance(ReadPref(Pref::DateComptable), true); });
        // The journal is dropped in the same transaction as the last-movement dates. If that fails
        // it stays at its last stage, and the next opening has only the archive check to repeat.
        CheckArchiveAfterReopening([] { DropClosingJournal(); });
    } catch (const platform::Error& failure) {
        RemoveClosingMarker();
        MsgBox(QStringLiteral("La clôture d'exercice n'a pas pu être terminée :\r") + failure.description()
                   + QStringLiteral("\rLes comptes sont rouverts au ") + journal.reopening
                   + QStringLiteral(" ; la clôture reprendra où elle s'est arrêtée à la prochaine ouverture de l'exercice."),
               vbCritical, resumeTitle);
        resumeQuit(host);
        return;
    }
    MsgBox(QStringLiteral("La réouverture d'exercice est terminée.\r\n") + ClosingEndSentence(), vbInformation,
           QStringLiteral("Clôture terminée"));
    RemoveClosingMarker();
    resumeQuit(host);
}

void SettleInterruptedClosing()
{
    // A closing that still runs owns both the journal and the marker; clearing them here would
    // take away its means of being resumed.
    if (ClosingMarkerLive())
        return;
    const AnnualClosingJournal journal = ReadClosingJournal();
    if (journal.stage == ClosingStage::Started) {
        try {
            platform::db::RunInTransaction([] { DropClosingJournal(); });
        } catch (const platform::Error&) {
            // A year that cannot be written (a copy read-only) keeps it; it changed nothing.
        }
        RemoveClosingMarker();
        MsgBox(QStringLiteral("La clôture d'exercice au ") + journal.closing
                   + QStringLiteral(" a été interrompue avant la réouverture des comptes.\rElle n'a rien changé : "
                                    "l'exercice est resté tel qu'il était avant la clôture, qui peut être relancée."),
               vbExclamation, resumeTitle);
        return;
    }
    // Left by a closing that ended, or that belonged to another year, whose own journal keeps it.
    if (journal.stage == ClosingStage::None && ExistsFile(AnnualClosingMarkerPath()))
        RemoveClosingMarker();
}

InterruptedClosing ResumeInterruptedClosing(const AnnualClosingHost& host, const std::function<bool()>& userMayClose)
{
    const AnnualClosingJournal journal = ReadClosingJournal();
    // Covers None and also Started, which SettleInterruptedClosing handles; it relies on both
    // coming before CarriedForward in the enum.
    if (journal.stage < ClosingStage::CarriedForward || ClosingMarkerLive())
        return InterruptedClosing::None;
    const QString cutShort = QStringLiteral("La clôture d'exercice au ") + journal.closing
                             + QStringLiteral(" a été interrompue après la réouverture des comptes au ") + journal.reopening
                             + QStringLiteral(".\rElle doit être terminée avant tout travail dans l'exercice.");
    // Called without a test, so it must hold a function, unlike the host's members, which may be
    // empty.
    if (!userMayClose()) {
        MsgBox(cutShort + QStringLiteral("\rSeul un utilisateur autorisé à la clôture d'exercice peut la terminer : elle "
                                         "lui sera proposée à l'ouverture de l'exercice."),
               vbCritical, resumeTitle);
        return InterruptedClosing::Refused;
    }
    if (MsgBox(cutShort + QStringLiteral("\r\rVoulez-vous la terminer maintenant ? (sinon le programme sera quitté)"),
               vbQuestion | vbYesNo, resumeTitle)
        != vbYes)
        return InterruptedClosing::Refused;
    if (host.otherPostsRunning && host.otherPostsRunning()) {
        MsgBox(QStringLiteral("Les autres postes de SAISIE et les postes de CONSULTATION/PRE-TAXE doivent quitter le "
                              "programme durant toute la clôture !"),
               vbCritical, resumeTitle);
        return InterruptedClosing::Refused;
    }
    // Not enabled again here, since FinishAnnualClosing ends with the host's quit.
    if (host.setTimer1Enabled)
        host.setTimer1Enabled(false);
    // Written only once no refusal is possible any more, as the returns above do not remove it.
    WriteClosingMarker(Workstation().WorkstationNo);
    // Passing false because the journal does not tell whether the archive's share was committed;
    // resumeArchive finds out by counting lines.
    FinishAnnualClosing(journal, host, false);
    return InterruptedClosing::Finished;
}

} // namespace kvb
