// The rent-call window's letters: the calls (or receipts) of the listed leases merged into one
// document, and the closing question that takes the leases whose letters were printed out of
// the list until their next call.
#include "rents/ui/letters/fappel.h"

#include "core/amounts/workdate.h"
#include "core/files/progress/progresswindow.h"
#include "core/records/year/maindb.h"
#include "core/workstation/machine/doeventsguarded.h"
#include "accounts/records/rowvalues.h"
#include "platform/os/paths/programfolders.h"
#include "platform/uiservices/dialogservice.h"
#include "platform/uiservices/msgbox.h"
#include "platform/vb/format/format.h"
#include "print/letters/merge/fusionvars.h"
#include "print/letters/rtf/rtfoutput.h"
#include "rents/letters/lease/calllines.h"
#include "rents/letters/lease/rentletter.h"

#include <QDir>

namespace kvb {

namespace {

// Each letter is merged into this same file, so it must be appended to the output document before
// the next one is made.
QString fappelWorkLetter()
{
    return QDir(platform::ProgramFolders::work()).filePath(QStringLiteral("tmp.rtf"));
}

} // namespace

bool FAppel::letterOf(qint32 lease, int kind, bool receipt, bool& due)
{
    RentLetterRequest request;
    request.lease = lease;
    request.outputPath = fappelWorkLetter();
    request.kind = kind;
    // The period goes into the request only for a receipt; otherwise both receipt dates keep their
    // defaults.
    if (receipt) {
        request.receipt = true;
        request.receiptFrom = from_.toString(QStringLiteral("dd/MM/yyyy"));
        request.receiptTo = to_.toString(QStringLiteral("dd/MM/yyyy"));
    }
    const RentLetterResult result = LettreLoyer(request);
    // Set before the fault is tested, so the caller receives it even when the method returns
    // false.
    due = result.due;
    if (!result.fault.isEmpty()) {
        platform::ui::MsgBox(result.fault, platform::ui::vbExclamation, windowTitle());
        return false;
    }
    return true;
}

void FAppel::LettresTous()
{
    const int rows = SSDBGrid1->rowCount();
    if (rows == 0)
        return;
    const int current = SSDBGrid1->currentRow();
    RtfOutputDoc doc;
    if (!OpenRtfOutput(doc))
        return;
    ProgressWindow* progress = InstalledProgressWindow();
    if (progress)
        progress->ShowCancellable(receipts_ ? QStringLiteral("Quittance de loyer") : QStringLiteral("Avis d'échéance"));
    bool stopped = false;
    int skipped = 0;
    const FusionLetterWrites run; // the letters' variables in memory for the whole run
    for (int row = 0; row < rows; ++row) {
        if (progress) {
            // The share counts the rows already finished: at row 3 of 12 it shows 25 %. A click on
            // stop is handled while events run, which is why StopRequested is asked just after.
            progress->SetText(QStringLiteral("Préparation en cours - ") + platform::Format(double(row) / rows, QStringLiteral("##0.00 %")));
            DoEventsGuarded();
            if (progress->StopRequested()) {
                stopped = true;
                break;
            }
        }
        const qint32 lease = RowLease(row);
        // Receipts all use kind 1; for a due notice the kind depends on the lease.
        const int kind = receipts_ ? 1 : RentCallLetterKind(lease);
        bool due = false;
        if (!letterOf(lease, kind, receipts_, due))
            break; // the letters already appended are kept
        // A notice with nothing due is counted but neither appended nor remembered, so its lease
        // is not stamped on closing. A receipt is appended whatever the amount.
        if (!due && !receipts_) {
            ++skipped;
            continue;
        }
        // Only a lease whose letter succeeded is remembered for doLettreDone. The counter is
        // raised before the call, so the first letter is number 1.
        lettered_.append(lease);
        AppendRtfLetter(doc, fappelWorkLetter(), ++doc.letters);
    }
    CloseRtfDoc(doc);
    if (progress)
        progress->Unload();
    if (current >= 0 && current < SSDBGrid1->rowCount())
        SSDBGrid1->selectRow(current);
    // A stopped run shows neither the count of skipped letters nor the document. The leases
    // already done stay in lettered_, so closing a due-notice window still asks about them.
    if (stopped)
        return;
    if (skipped == 1)
        platform::ui::MsgBox(QStringLiteral("Une lettre n'a pas été générée car le montant de l'appel était égal à zéro !"),
                             platform::ui::vbInformation, windowTitle());
    else if (skipped > 1)
        platform::ui::MsgBox(
            QStringLiteral(" %1 lettres n'ont pas été générées car le montant de l'appel était égal à zéro !").arg(skipped),
            platform::ui::vbInformation, windowTitle());
    if (doc.letters > 0)
        ShowRtfDocument(doc.path);
}

void FAppel::LettreSelection()
{
    const int row = SSDBGrid1->currentRow();
    if (row < 0)
        return;
    const qint32 lease = RowLease(row);
    RtfOutputDoc doc;
    if (!OpenRtfOutput(doc))
        return;
    bool due = false;
    // The selected lease's call, in either mode.
    if (letterOf(lease, 1, false, due)) {
        // The due flag is not consulted here: the letter is appended even when nothing is due.
        lettered_.append(lease);
        AppendRtfLetter(doc, fappelWorkLetter(), ++doc.letters);
    }
    CloseRtfDoc(doc);
    if (doc.letters > 0)
        ShowRtfDocument(doc.path);
}

void FAppel::doLettreDone(bool& cancel)
{
    // Receipts never stamp DTLETTRE, and without letters there is nothing to confirm.
    if (receipts_ || lettered_.isEmpty())
        return;
    // The third button, Cancel, is the default, so pressing Enter by reflex keeps the window open
    // and stamps nothing.
    const int answer = platform::ui::MsgBox(
        QStringLiteral("Les lettres générées sont-elles toutes correctement imprimées ?\r\n\r\nAttention, en répondant 'Oui', le "
                       "programme supprimera ces locataires de la liste des avis d'échéance, jusqu'à la prochaine échéance !"),
        platform::ui::vbYesNoCancel + platform::ui::vbQuestion + platform::ui::vbDefaultButton3, QStringLiteral("Attention"));
    if (answer == platform::ui::vbCancel) {
        cancel = true;
        return;
    }
    // "Oui" stamps each remembered lease with the work date, which the list's query then excludes.
    // "Non" writes nothing, so the leases stay listed, but both answers empty lettered_ and let
    // the window close.
    if (answer == platform::ui::vbYes) {
        const QDate work = ValueDate(GetWorkDate());
        for (const qint32 lease : lettered_)
            MainDb().Execute(QStringLiteral("UPDATE BAIL SET DTLETTRE=? WHERE NUM=?"), {work, lease});
    }
    lettered_.clear();
}

void FAppel::QueryUnload(bool& cancel, platform::ui::UnloadMode /*mode*/)
{
    // cancel is passed straight through, so it is the user's Cancel that stops the closing.
    doLettreDone(cancel);
}

} // namespace kvb
