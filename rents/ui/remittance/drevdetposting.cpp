// The remittance window's buttons: the posting with its checks, the cancellation of the owner's
// last remittance, the statement letter, "Annuler".
#include "rents/ui/remittance/drevdet.h"

#include "core/amounts/amounts.h"
#include "core/dialogs/questiondialog.h"
#include "core/records/prefs/prefs.h"
#include "core/ui/forms/controls/saisieincorrecte.h"
#include "platform/os/paths/programfolders.h"
#include "platform/uiservices/dialogservice.h"
#include "platform/uiservices/hourglass.h"
#include "platform/vb/variant/conversions.h"
#include "platform/vb/variant/error.h"
#include "print/letters/rtf/rtfoutput.h"
#include "rents/collection/receipt/collectiondate.h"
#include "rents/letters/owner/remittanceletter.h"
#include "rents/remittance/remittancecancel.h"

#include <QDir>

#include <algorithm>

namespace kvb {

// Builds a fresh snapshot of the window on each call. Decompte and Comptabiliser both start from
// it, so the letter and the posting read the controls by the same rules; it writes nothing back to
// the window.
OwnerRemittance DRevDet::remittance() const
{
    OwnerRemittance r;
    r.owner = numCpt_;
    r.ownerLabel = Text1[0].text().trimmed();
    // currentIndex() is -1 while nothing is selected; the lower bound turns that into mode 0.
    r.mode = std::max(0, Combo1->currentIndex());
    r.journal = Text1[1].text().trimmed();
    // The condition groups as (visible or bEnserie_) ? text : empty. isVisible() is false for a
    // control whose window is not shown, so for a hidden window only bEnserie_ lets the piece text
    // through.
    r.piece = Text1[2].isVisible() || bEnserie_ ? Text1[2].text().trimmed() : QString();
    // A piece text typed for another mode and still in the box is dropped here, so only cheques
    // and bank transfers carry one.
    if (r.mode != remittancemode::Cheque && r.mode != remittancemode::BankTransfer)
        r.piece.clear();
    r.target = numCLI_;
    r.lines = lines_;
    r.advance = rents::AdvanceEntryMode();
    RemittancePayee& p = r.payee;
    for (int i = 0; i < 5; ++i)
        p.address[i] = Text1[8 + i].text().trimmed();
    p.payee[0] = Text1[13].text().trimmed();
    p.payee[1] = Text1[14].text().trimmed();
    // The order of these pointers must follow the text boxes: entry i is filled from Text1[15 +
    // i], so bankCode comes from 15, beneficiary from 21, iban from 22 and country from 24. Moving
    // one entry shifts bank details into the wrong fields without any error.
    QString* bank[] = {&p.bankCode, &p.branchCode, &p.accountNumber, &p.ribKey, &p.bankName,
                       &p.branchName, &p.beneficiary, &p.iban, &p.bic, &p.country};
    for (int i = 0; i < 10; ++i)
        *bank[i] = Text1[15 + i].text().trimmed();
    return r;
}

// Makes the letter from the lines as they stand in the window, without posting anything. With no
// owner loaded it ends before any document is opened.
void DRevDet::Decompte()
{
    const OwnerRemittance r = remittance();
    if (r.owner == 0)
        return;
    const platform::ui::Hourglass busy;
    RtfOutputDoc doc;
    if (!OpenRtfOutput(doc))
        return;
    RemittanceLetterRequest request;
    request.owner = r.owner;
    request.dateText = ReadPref(Pref::DateComptable);
    // The statement starts just after entry numEcrVerse_: if that is 1200, the range begins at
    // 1201 and runs to the fixed upper bound.
    request.first = numEcrVerse_ + 1;
    request.last = 99999999;
    request.remittance = true;
    request.outputPath = QDir(platform::ProgramFolders::work()).filePath(QStringLiteral("tmp.rtf"));
    request.ownProgress = true;
    double total = 0;
    // The amounts are added unrounded and the sum is rounded once afterwards, as
    // comptabiliserClick does, so both arrive at the same total for the same lines.
    for (const RemittanceLine& line : r.lines) {
        request.payments.append({line.label, line.amount});
        total += line.amount;
    }
    request.remitted = RoundMtFormat(total, 0);
    static const char* const modeWords[] = {"espèces", "chèque", "virement"};
    // A client transfer is worded with the first 11 characters of Text1[3]. Other modes index
    // modeWords, and the clamp keeps the index within its three entries: a mode of 5 would read
    // "virement". fromUtf8 is needed for the accented words.
    request.paymentMode = r.mode == remittancemode::ClientTransfer ? QStringLiteral("au cpte ") + Text1[3].text().left(11)
                                                                   : QString::fromUtf8(modeWords[std::clamp(r.mode, 0, 2)]);
    // The letter goes to the work file first and is then appended to the document. When none is
    // made the document is still closed, but it is not shown.
    if (LettreReversement(request))
        AppendRtfLetter(doc, request.outputPath, doc.letters + 1);
    CloseRtfDoc(doc);
    if (doc.letters > 0)
        ShowRtfDocument(doc.path);
}

// Returns the number of lines written, 0 meaning that nothing was posted; comptabiliserClick and
// the batch's post hook both rely on that. A platform::Error is reported here and becomes 0, so
// callers need no handler for it.
int DRevDet::Comptabiliser(bool bSerie)
{
    OwnerRemittanceResult result;
    try {
        result = PostOwnerRemittance(remittance(), bSerie);
    } catch (const platform::Error& error) {
        platform::ui::MsgBox(QStringLiteral("Le reversement n'a pas pu être comptabilisé : rien n'a été écrit.\r\r") + error.description(),
                             platform::ui::vbCritical, Caption());
        return 0;
    }
    // A refusal text is only displayed. The line count decides success, so a result with both a
    // text and written lines still goes on to update the window.
    if (!result.refusal.isEmpty())
        platform::ui::MsgBox(result.refusal, platform::ui::vbCritical, Caption());
    if (result.linesWritten == 0)
        return 0;
    // The window takes over the piece and entry numbers the posting actually used, which may
    // differ from what was typed.
    Text1[2].setText(result.piece);
    sNoEcrPrec_ = QString::number(result.noEcr);
    lDernierNumPiece_ = result.pieceNumber;
    return result.linesWritten;
}

void DRevDet::Command1_Click(int index)
{
    switch (index) {
    case 0:
        comptabiliserClick();
        break;
    case 1:
        // With bUnique_ set and an owner loaded, this button resets the window through init(0, 0)
        // and leaves it open; in the other cases it closes it.
        if (bUnique_ && numCpt_ != 0)
            init(0, 0);
        else
            Unload();
        break;
    case 2:
    case 6:
        showAddressMenu(index);
        break;
    case 3:
        if (list_.previous)
            list_.previous();
        break;
    case 4:
        // Running off the end of the list closes the window. Going back has no such result to
        // test: previous() at the first owner leaves the window as it is. Either callback may be
        // unset, hence the tests.
        if (list_.next && !list_.next())
            Unload();
        break;
    case 7:
        annulationClick();
        break;
    default:
        break;
    }
}

// Runs the checks from the cheapest to the most specific: amount, balance, then field contents.
// Each one can stop the click before anything is posted.
void DRevDet::comptabiliserClick()
{
    MaintainlTot();
    double total = 0;
    for (const RemittanceLine& line : lines_)
        total += line.amount;
    total = RoundMtFormat(total, 0);
    if (total <= 0) {
        platform::ui::MsgBox(QStringLiteral("Le montant du reversement doit être supérieur à 0 !"), platform::ui::vbInformation,
                             QStringLiteral("Attention"));
        return;
    }
    // Asks only when the balance would drop below zero: a balance of 500 with a total of 620 gives
    // -120 and the question, while a total of 500 gives 0 and passes. The second button, No, is
    // the default, so pressing Enter does not confirm.
    if (RoundMtFormat(load_.balance - total, 0) < 0
        && platform::ui::MsgBox(QStringLiteral("En comptabilisant ce reversement, le compte du propriétaire deviendra débiteur !\r"
                                               "Veuillez confirmer."),
                                platform::ui::vbYesNo | platform::ui::vbExclamation | platform::ui::vbDefaultButton2,
                                QStringLiteral("Comptabiliser"))
               != platform::ui::vbYes)
        return;
    // Text1[0] and Text1[1] are checked in every mode. The boxes 15 to 21, bank code to
    // beneficiary, are added only for a bank transfer whose piece is "V" or "E", and disabled ones
    // are left out; the IBAN, BIC and country boxes are not in this list.
    std::vector<int> checked{0, 1};
    const QString piece = Text1[2].text().trimmed();
    if (Combo1->currentIndex() == remittancemode::BankTransfer && (piece == QLatin1String("V") || piece == QLatin1String("E")))
        for (int i = 15; i <= 21; ++i)
            if (Text1[i].isEnabled())
                checked.push_back(i);
    if (Combo1->currentIndex() == remittancemode::ClientTransfer)
        checked.push_back(3);
    // gFocus stays false while ValidControl runs. Both ways out of the loop set it back to true,
    // and an exit added here must do the same.
    gFocus = false;
    for (int index : checked) {
        QString mes;
        // The first invalid box ends the checks: it gets the focus with its text selected, so the
        // user can type over it, and later boxes are not reported.
        if (!ValidControl(mes, Text1[index])) {
            MsgSaisieIncorrecteEcr(mes);
            Text1[index].setFocus();
            Text1[index].selectAll();
            gFocus = true;
            return;
        }
    }
    gFocus = true;
    // After a posting, a bUnique_ window is reset for another owner; otherwise the list supplies
    // the next one. The window closes when there is no list or the list has ended.
    if (Comptabiliser(false) > 0) {
        if (bUnique_)
            init(0, 0);
        else if (!list_.next || !list_.next())
            Unload();
        return;
    }
    // Reached whenever no line was written, so it follows any message Comptabiliser has already
    // shown.
    platform::ui::MsgBox(QStringLiteral("Ce reversement n'a pas été comptabilisé !"), platform::ui::vbInformation, Caption());
}

void DRevDet::annulationClick()
{
    const QString title = Command1[7].text();
    if (numCpt_ == 0) {
        platform::ui::MsgBox(QStringLiteral("Veuillez d'abord indiquer le propriétaire concerné !"), platform::ui::vbInformation, title);
        Text1[0].setFocus();
        Text1[0].selectAll();
        return;
    }
    // This message only informs: the cancellation goes on whatever is waiting.
    if (HasHeldEdiTransfers(numCpt_))
        platform::ui::MsgBox(QStringLiteral("Il y a un (des) virement(s) CDCNet-EDI en attente dans la SAS pour ce propritaire. Le "
                                            "reversement que vous voulez annuler n'est peut-etre pas encore validé, il suffit alors de "
                                            "supprimer le virement dans le module de 'Validation des virements CDCNet-EDI'."),
                             platform::ui::vbInformation, title);
    // The dialog must be loaded, initialised and filled for the owner before its list is read.
    // Both branches below end at UnloadDQuestDiv, so it does not stay loaded.
    QuestionDialog& dialog = LoadDQuestDiv();
    dialog.init(39, false);
    dialog.InitRevAnnul(numCpt_);
    // An empty list has two explanations, told apart by the number of held transfers: none means
    // there is nothing to cancel, otherwise the message sends the user to the module where they
    // are deleted.
    if (dialog.ListItems(QStringLiteral("Combo1(7)")).isEmpty()) {
        const int held = HeldEdiLineCount(numCpt_);
        platform::ui::MsgBox(held == 0 ? QStringLiteral("Ce propriétaire n'a pas de reversement à annuler !")
                                       : QStringLiteral("Ce propriétaire a ") + QString::number(held)
                                             + QStringLiteral(" virement(s) en attente de validation dans le SAS.\r\nPour supprimer un "
                                                              "virement du SAS, utiliser le bouton 'Supprimer' dans le module "
                                                              "'Validation des virements CDCNet-EDI'."),
                             platform::ui::vbInformation, title);
    } else {
        dialog.ShowModal();
        if (dialog.retVal == 1) {
            const QString chosen = dialog.Text(QStringLiteral("Combo1(7)"));
            platform::ui::SetHourglass(true);
            AnnuleRev(chosen);
            platform::ui::SetHourglass(false);
        }
    }
    UnloadDQuestDiv();
    Combo1->setFocus();
}

// Takes the text chosen in the dialog; Val reads the number at its start to look up the entry.
// Nothing is written before the user has confirmed.
void DRevDet::AnnuleRev(const QString& sNOECR)
{
    const qint32 owner = numCpt_;
    const RemittanceToCancel entry = FindRemittanceToCancel(owner, qint32(platform::Val(sNOECR)));
    // The total is a double, so anything under one hundredth counts as zero and ends the
    // cancellation without a question.
    if (std::abs(entry.total) < 0.01)
        return;
    if (platform::ui::MsgBox(CancelRemittanceQuestion(entry),
                             platform::ui::vbYesNo | platform::ui::vbQuestion | platform::ui::vbDefaultButton2,
                             QStringLiteral("Annulation reversement"))
        != platform::ui::vbYes)
        return;
    RemittanceCancelResult result;
    try {
        result = CancelOwnerRemittance(owner, entry);
    } catch (const platform::Error& error) {
        platform::ui::MsgBox(QStringLiteral("L'annulation n'a pas pu être comptabilisée : rien n'a été écrit.\r\r") + error.description(),
                             platform::ui::vbCritical, QStringLiteral("Annulation reversement"));
        return;
    }
    if (!result.kept.isEmpty())
        platform::ui::MsgBox(result.kept.join(QStringLiteral("\r\n")), platform::ui::vbInformation,
                             QStringLiteral("Annulation reversement"));
    // The balance and lines loaded earlier predate the cancellation, so the window is reset
    // instead of keeping them.
    init(0, 0);
    Text1[0].setFocus();
}

} // namespace kvb
