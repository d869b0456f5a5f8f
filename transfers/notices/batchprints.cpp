/*
 * Gathers the transfers whose documents are due, merges kept and newly built print jobs into one
 * job, and prints it or leaves it for the closing. A public entry runs a query that fills the
 * heads; the menu prints then pass through runBatch for the question and the print dialog, while
 * the closing goes straight to assembleBatch. The steps share the print engine's state, namely its
 * job path, copy job and duplicate job files, so their order matters. New documents are stored
 * only once the merged job is in place, and for the menu prints only once output was done.
 */
#include "transfers/notices/batchprints.h"
#include "transfers/notices/storeddocument.h"

#include "core/edi/transfers/edirequestnumber.h"
#include "core/files/progress/progresswindow.h"
#include "core/records/year/maindb.h"
#include "core/records/prefs/prefs.h"
#include "core/users/currentuser.h"
#include "platform/db/recordset/recordset.h"
#include "platform/os/paths/paths.h"
#include "platform/uiservices/dialogservice.h"
#include "platform/uiservices/hourglass.h"
#include "print/job/outputs/copyjob.h"
#include "print/job/printjob.h"
#include "print/job/printjobstate.h"
#include "print/output/dispatch.h"
#include "print/output/printdialog.h"

#include <QFile>

#include <functional>

#include <vector>

namespace kvb {

namespace {

using platform::ui::MsgBox;

// One transfer of a batch: the table and number of its first row, and whether the query found a
// stored document for it. The queries' ORDER BY sets the order of the heads, which is kept within
// the copies and within the new documents.
struct BatchHead {
    TransferDocRef ref;
    bool kept = false;
};

struct BatchTexts {
    QString caption;     // of the questions
    QString dialogTitle; // of the print dialog
    QString some;        // "Certains … ont déjà été imprimés."
    QString all;         // "- Cliquez dans 'Oui' pour imprimer tous les …, y compris les duplicatas,"
    QString onlyNew;     // "- Cliquez dans 'Non' pour imprimer uniquement les … non encore imprimés,"
    QString already;     // "Les … ont déjà été imprimés."
};

// Profiles 1, 4 and 99 get the preparatory batch unfiltered; for the others the query leaves out
// the rows whose NOMAO begins with SALAIRE.
bool payrollSeen()
{
    const int profile = CurrentUser().PROFIL;
    return profile == 1 || profile == 4 || profile == 99;
}

// The kept copies wanted (Yes), the new documents only (No), or nothing (Cancel).
int batchChoice(const BatchTexts& t, int kept, int fresh)
{
    // Nothing kept means nothing to ask: Yes is answered silently, and the batch then holds new
    // documents only.
    if (kept == 0)
        return platform::ui::vbYes;
    // The default button is the third, Cancel, so a reflex press of Enter prints nothing.
    if (fresh > 0)
        return MsgBox(t.some + QStringLiteral("\n\n") + t.all + u'\n' + t.onlyNew +
                          QStringLiteral("\n- Cliquer dans 'Annuler' pour abandonner l'impression."),
                      platform::ui::vbYesNoCancel | platform::ui::vbQuestion | platform::ui::vbDefaultButton3, t.caption);
    // With no new document left, No would ask for an empty batch; it is therefore turned into
    // Cancel below, and callers see only Yes or Cancel from this branch.
    const int answer = MsgBox(t.already + QStringLiteral("\n\nVoulez-vous imprimer les duplicatas ?"),
                              platform::ui::vbYesNo | platform::ui::vbQuestion | platform::ui::vbDefaultButton2, t.caption);
    return answer == platform::ui::vbYes ? answer : platform::ui::vbCancel;
}

// A file that cannot be opened gives an empty array, the same answer as an empty file.
QByteArray batchFile(const QString& path)
{
    QFile file(platform::MapPath(path));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Every page of a job appended, unchanged, to the open copy job.
void appendJobPages(const QByteArray& job)
{
    // The reading functions take no path and work on the engine's JobPath, so the path is pointed
    // at the duplicate job file for the time of the copy and put back at the end. Leaving it
    // changed would make the next build or restore work on the wrong file.
    PrintJobEngineState& engine = PrintJobEngine();
    const QString saved = engine.JobPath;
    engine.JobPath = engine.DupliJobFile;
    QFile file(platform::MapPath(engine.JobPath));
    // The job is read back only when every byte was written; a partial write adds no page.
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(job) == job.size()) {
        file.close();
        try {
            const PrintJobHeader header = OpenPrintJobForRead();
            CopyPrintJobPages(1, header.PageCount, false);
        } catch (...) {
            // A kept job the engine cannot read adds no page.
        }
        // Reached after a failed read too, so the job is closed before the path is restored.
        ClosePrintJob();
    }
    engine.JobPath = saved;
}

using FreshDocuments = std::vector<std::pair<TransferDocRef, QByteArray>>;

// The job of a batch at the engine's job path, closed: the copies of the kept documents (when
// wanted), then the new documents, in the heads' order; answers the new ones with the copies to
// keep. progress, when given, hears the share of the heads done.
FreshDocuments assembleBatch(TransferDocKind kind, const QString& title, const std::vector<BatchHead>& heads, bool copies,
                             const std::function<void(double)>& progress = {})
{
    PrintJobEngineState& engine = PrintJobEngine();
    FreshDocuments fresh;
    // Whole jobs are held in memory because each build reuses the engine's job path: a file name
    // kept here would lead to the last document built.
    std::vector<QByteArray> pages;
    for (const BatchHead& head : heads) {
        if (head.kept && copies)
            pages.push_back(ReadStoredDocument(head.ref, kind));
    }
    for (std::size_t i = 0; i < heads.size(); ++i) {
        // The share is told before the work on a head, so four heads give 0, 0.25, 0.5 and 0.75,
        // and 1 is not reported.
        if (progress)
            progress(double(i) / double(heads.size()));
        // Kept heads are passed over even when copies are not wanted; they are never built again.
        if (heads[i].kept)
            continue;
        // Two results come from one build: the returned copy is what gets stored, while the job to
        // print is read from the job path just below, before the next turn replaces it. An empty
        // copy means nothing was built, and the head is neither printed nor stored.
        const QByteArray copy = BuildTransferDocument(kind, heads[i].ref, title);
        if (copy.isEmpty())
            continue;
        fresh.emplace_back(heads[i].ref, copy);
        pages.push_back(batchFile(engine.JobPath));
    }
    // The copy job must be open before the first append and closed before its file is read back,
    // otherwise the merged job would be read incomplete.
    OpenPrintJobCopy(title);
    for (const QByteArray& job : pages)
        appendJobPages(job);
    ClosePrintJobCopy();
    // Puts the merged job at the engine's job path. If that fails the list comes back empty, so no
    // document is marked as kept for a job that is not there.
    if (!RestoreStoredJob(batchFile(engine.CopyJobFile)))
        return {};
    return fresh;
}

// The batch printed; the new documents kept when the job went to paper.
void printBatch(TransferDocKind kind, const BatchTexts& t, const std::vector<BatchHead>& heads, bool copies, const PrintDialogAnswer& answer)
{
    PrintJobEngineState& engine = PrintJobEngine();
    FreshDocuments fresh;
    {
        // The block ends the hourglass before the dispatch, leaving it up only for the building.
        platform::ui::Hourglass busy;
        fresh = assembleBatch(kind, t.dialogTitle, heads, copies);
    }
    // Cleared first because the flag is shared by the prints: a true left by an earlier one would
    // have these documents stored although this job was not output.
    engine.JobOutputDone = false;
    DispatchPrintJob(answer);
    if (!engine.JobOutputDone)
        return;
    for (const auto& [ref, copy] : fresh)
        WriteStoredDocument(ref, kind, copy);
}

// Answers true on each path, cancelled or printed: the callers' result tells that transfers were
// found, not that paper came out.
bool runBatch(TransferDocKind kind, const BatchTexts& t, const std::vector<BatchHead>& heads, int keptAnyDay)
{
    // fresh counts the heads of this batch, while keptAnyDay may cover more rows than the batch.
    // With 3 notices kept over the period and 2 new ones due today, the question is asked although
    // none of today's heads is kept.
    int fresh = 0;
    for (const BatchHead& head : heads)
        fresh += head.kept ? 0 : 1;
    const int choice = batchChoice(t, keptAnyDay, fresh);
    if (choice == platform::ui::vbCancel)
        return true;
    PrintDialogAnswer answer;
    if (!ShowPrintDialog(t.dialogTitle, answer))
        return true;
    printBatch(kind, t, heads, choice == platform::ui::vbYes, answer);
    return true;
}

} // namespace

bool PrintVrtPreparatoires()
{
    // Runs before the query, so that the heads are read after the renumbering.
    RenumberDuplicateNoEdi();
    platform::db::Database db = MainDb();
    // In SQL a comparison with NULL is not true, so a row without TYPEKVB would fail both <> tests
    // below and be missing from the batch.
    db.Execute(QStringLiteral("UPDATE VIREMENTS SET TYPEKVB=0 WHERE TYPEKVB IS NULL"));
    // INDICE=1 keeps one row per transfer as its head. The NOMAO filter needs its IS NULL branch
    // for the same reason as above, since NOT LIKE on NULL would drop the row.
    platform::db::Recordset rs = db.OpenRecordset(
        QStringLiteral("SELECT VIREMENTS.NUM AS VNUM, VIREMENTS.DOCPREPA AS KEPT FROM VIREMENTS,CPT WHERE (TYPEKVB<>1 AND TYPEKVB<>2) AND NUMCPT=CPT.NUM ") +
        (payrollSeen() ? QString() : QStringLiteral(" AND (NOMAO NOT LIKE 'SALAIRE*' OR NOMAO IS NULL) ")) +
        QStringLiteral(" AND (AVANCE=2 OR AVANCE=9) AND INDICE=1 AND (ETAT=0 OR ETAT IS NULL) ORDER BY RESPONSABLE,VIREMENTS.NUM"));
    std::vector<BatchHead> heads;
    int kept = 0;
    for (; !rs.Eof(); rs.MoveNext()) {
        const bool stored = !rs.Value(QStringLiteral("KEPT")).text().isEmpty();
        heads.push_back({{QStringLiteral("VIREMENTS"), qint32(rs.Value(QStringLiteral("VNUM")).number())}, stored});
        kept += stored ? 1 : 0;
    }
    if (heads.empty())
        return false;
    const BatchTexts texts{QStringLiteral("Edition des documents préparatoires CDCNet-EDI"),
                           QStringLiteral("Documents préparatoires CDCNet-EDI"),
                           QStringLiteral("Certains documents préparatoires ont déjà été imprimés."),
                           QStringLiteral("- Cliquez dans 'Oui' pour imprimer tous les documents préparatoires, y compris les duplicatas,"),
                           QStringLiteral("- Cliquez dans 'Non' pour imprimer uniquement les documents préparatoires non encore imprimés,"),
                           QStringLiteral("Les documents préparatoires ont déjà été imprimés.")};
    return runBatch(TransferDocKind::Preparatory, texts, heads, kept);
}

namespace {

// Drops the time of day so that a date compares equal to the accounting day; a value that is no
// date gives a null QDate, which never equals a valid day.
QDate batchDate(const platform::Variant& value)
{
    return value.isDate() ? platform::DateOfSerial(value.dateSerial()) : QDate();
}

// The notices of the period: the processed heads created from a month before the accounting date
// to the end of its year; those due on the accounting day go to heads. Nothing found: false.
bool noticesOfThePeriod(const QDate& today, bool closing, std::vector<BatchHead>& heads, int& keptAnyDay)
{
    platform::db::Database db = MainDb();
    // The range is half open. For an accounting day of 15/03/2024 it runs from 15/02/2024 up to,
    // but not including, 01/01/2025.
    platform::db::Recordset rs = db.OpenRecordset(
        QStringLiteral("SELECT NUM, [DATE], DOCAO, NOECR, PIECE, ETAT FROM VRTVALID WHERE INDICE=1 AND DATECREA>=? AND DATECREA<? "
                       "ORDER BY NOEDI"),
        0, {platform::Variant(today.addMonths(-1)), platform::Variant(QDate(today.year() + 1, 1, 1))});
    bool found = false;
    for (; !rs.Eof(); rs.MoveNext()) {
        // Set for any row of the period, so the answer can be true while heads stays empty because
        // nothing is due that day.
        found = true;
        const bool stored = !rs.Value(QStringLiteral("DOCAO")).text().isEmpty();
        keptAnyDay += stored ? 1 : 0;
        bool due = batchDate(rs.Value(QStringLiteral("DATE"))) == today;
        // The closing goes by the transfer's entry; a deleted transfer has none left.
        if (closing) {
            // One more query per row, matched on entry number and piece together. With an entry,
            // its date decides alone; without one, the row's own date counts only if ETAT is -1,
            // and a row in another state is not due.
            platform::db::Recordset entry = db.OpenRecordset(QStringLiteral("SELECT [DATE] FROM ECR WHERE NOECR=? AND PIECE=?"), 0,
                                                             {rs.Value(QStringLiteral("NOECR")), rs.Value(QStringLiteral("PIECE"))});
            due = entry.Eof() ? due && rs.Value(QStringLiteral("ETAT")).number() == -1 : batchDate(entry.Value(QStringLiteral("DATE"))) == today;
        }
        if (due)
            heads.push_back({{QStringLiteral("VRTVALID"), qint32(rs.Value(QStringLiteral("NUM")).number())}, stored});
    }
    return found;
}

} // namespace

bool PrintAvisOpereListe()
{
    RenumberDuplicateNoEdi();
    // An unset or malformed date gives an invalid QDate, answered below as if no transfer had been
    // found.
    const QDate today = QDate::fromString(ReadPref(Pref::DateComptable), QStringLiteral("dd/MM/yyyy"));
    std::vector<BatchHead> heads;
    int keptAnyDay = 0;
    if (!today.isValid() || !noticesOfThePeriod(today, false, heads, keptAnyDay))
        return false;
    const BatchTexts texts{QStringLiteral("Edition des avis d'opéré CDCNet-EDI"),
                           QStringLiteral("Avis d'opéré CDCNet-EDI"),
                           QStringLiteral("Certains avis d'opéré ont déjà été imprimés."),
                           QStringLiteral("- Cliquez dans 'Oui' pour imprimer tous les avis d'opéré, y compris les duplicatas,"),
                           QStringLiteral("- Cliquez dans 'Non' pour imprimer uniquement les avis d'opéré non encore imprimés,"),
                           QStringLiteral("Les avis d'opéré ont déjà été imprimés.")};
    return runBatch(TransferDocKind::Notice, texts, heads, keptAnyDay);
}

ClosingNotices PrintAvisOpereListeForClosing()
{
    RenumberDuplicateNoEdi();
    ClosingNotices result;
    const QDate today = QDate::fromString(ReadPref(Pref::DateComptable), QStringLiteral("dd/MM/yyyy"));
    std::vector<BatchHead> heads;
    int keptAnyDay = 0;
    if (!today.isValid() || !noticesOfThePeriod(today, true, heads, keptAnyDay))
        return result;
    result.found = true;
    ProgressWindow* progress = InstalledProgressWindow();
    if (progress != nullptr)
        progress->Show(QStringLiteral("Avis d'opéré"));
    // Holds a copy of the window pointer, which may be null. A share of 0.25 shows as "25,00 %",
    // with a decimal comma.
    const auto share = [progress](double done) {
        if (progress != nullptr)
            progress->SetText(QStringLiteral("Recherche en cours... ") + QString::number(done * 100, 'f', 2).replace(u'.', u',') + QStringLiteral(" %"));
    };
    const bool copies = ReadPref(Pref(252)) == QLatin1String("1");
    const FreshDocuments fresh = assembleBatch(TransferDocKind::Notice, QStringLiteral("Avis d'opéré CDCNet-EDI"), heads, copies, share);
    // No output flag is waited for here, since the closing prints the job later; nums is what lets
    // it undo these stores.
    for (const auto& [ref, copy] : fresh) {
        WriteStoredDocument(ref, TransferDocKind::Notice, copy);
        result.nums << QString::number(ref.num);
    }
    // With 3 new notices and 2 kept ones this gives 5 when copies are wanted and 3 when they are
    // not.
    result.printed = int(fresh.size());
    for (const BatchHead& head : heads)
        result.printed += head.kept && copies ? 1 : 0;
    if (progress != nullptr)
        progress->Unload();
    return result;
}

} // namespace kvb
