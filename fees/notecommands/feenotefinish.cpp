#include "fees/notecommands/feenotefinish.h"

#include "fees/note/lines/feelinechecks.h"
#include "fees/notecommands/feederivednotes.h"
#include "platform/uiservices/dialogservice.h"

namespace kvb {

bool EnregistreTaxe(FeeNote& note, const FeeNoteFinishWindow& window)
{
    if (!VerifMotif() || AlerteArticle4(note))
        return false;
    switch (window.askSaveOptions(false)) {
    case FeeSaveChoice::Cancelled:
        return false;
    case FeeSaveChoice::WithoutStatement:
        window.save();
        return true;
    case FeeSaveChoice::ProvisionalStatement:
        window.printStatement(false);
        return true;
    case FeeSaveChoice::DefinitiveStatement:
        window.printStatement(true);
        return true;
    }
    return false;
}

void TermineTaxe(FeeNote& note, bool& settled, const FeeNoteFinishWindow& window)
{
    if (!VerifMotif())
        return;
    if (note.header.ecretStade == 2 && note.capping.visible && note.capping.postShown) {
        platform::ui::MsgBox(QStringLiteral("Veuillez d'abord réaliser l'écrêtement en cliquant sur le bouton 'Ecrêter'."),
                             platform::ui::vbOKOnly, QStringLiteral("Ecrêtement requis"));
        return;
    }
    switch (window.askSaveOptions(true)) {
    case FeeSaveChoice::WithoutStatement:
        TerminerAvecConfirmation(settled, window.save);
        break;
    case FeeSaveChoice::DefinitiveStatement:
        window.printStatement(true);
        break;
    default:
        break;
    }
}

bool TerminerAvecConfirmation(bool& settled, const std::function<bool()>& save)
{
    if (platform::ui::MsgBox(QStringLiteral("Voulez-vous vraiment terminer cette taxe ?\r\nAttention, vous ne pourrez plus la modifier !"),
                             platform::ui::vbYesNo | platform::ui::vbDefaultButton2 | platform::ui::vbQuestion,
                             QStringLiteral("Attention !"))
        != platform::ui::vbYes)
        return false;
    settled = true;
    return save();
}

} // namespace kvb
