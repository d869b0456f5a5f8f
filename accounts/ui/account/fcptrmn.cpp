// The IBAN request of the account window ("RMN"): an office account chosen in the RMN service's
// answer becomes a party of the account, and the account may take the office's address.
#include "accounts/bank/rmnanswer.h"
#include "accounts/bank/rmnrequest.h"
#include "accounts/ui/account/fcpt.h"
#include "accounts/ui/parties/frmniban.h"
#include "accounts/ui/tabs/intervtab.h"
#include "accounts/ui/parties/rmnparty.h"

#include "core/records/recordset/records.h"
#include "platform/uiservices/dialogservice.h"
#include "platform/vb/variant/conversions.h"

namespace kvb {

void FCpt::Command7_Click()
{
    FRmnIban dialog;
    dialog.Text1[0].setText(Text1Box(QStringLiteral("LIB"))->text());
    dialog.Show(platform::ui::ShowMode::Modal);
    const bool chosen = dialog.command->text() == QLatin1String("OK");
    const int office = dialog.MSFlexGrid1->currentRow();
    const int account = dialog.MSFlexGrid2->currentRow();
    dialog.Unload();
    if (!chosen
        || platform::ui::MsgBox(QStringLiteral("Confirmez vous l'enregistrement des données de l'IBAN sélectionné?"),
                                platform::ui::vbYesNo)
               != platform::ui::vbYes)
        return;
    const RmnChoice choice = ReadRmnChoice(RmnAnswerFile(), office, account);
    // The user completes the party before it is saved and linked to the account.
    const bool saved = CreateRmnParty(choice, qint32(platform::CLng(GetField(cptRs, QStringLiteral("NUM")))), Classe);
    if (saved)
        Frame7->LoadIntervCpt();

    CptAddress own{Text1Box(QStringLiteral("JFC_CODPOST"))->text(), Text1Box(QStringLiteral("JFC_VILLE"))->text(),
                   Text1Box(QStringLiteral("JFC_ADRESSE"))->text(), Text1Box(QStringLiteral("JFC_COMPADR1"))->text(),
                   Text1Box(QStringLiteral("JFC_COMPADR2"))->text()};
    if (!RmnAddressDiffers(choice, own))
        return;
    if (platform::ui::MsgBox(QStringLiteral("Voulez vous également enregistrer l'adresse récupérée sur le service RMN, dans "
                                            "l'onglet Coordonnées de la fiche du compte ")
                                 + Text1[0].text() + u' ' + Text1Box(QStringLiteral("LIB"))->text() + QStringLiteral(" ?"),
                             platform::ui::vbYesNo)
        != platform::ui::vbYes)
        return;
    if (!own.postcode.isEmpty()
        && platform::ui::MsgBox(RmnOldAddressText(own), platform::ui::vbOKCancel) != platform::ui::vbOK)
        return;
    // Each box marks the window modified; the address is stored when the account is saved.
    Text1Box(QStringLiteral("JFC_CODPOST"))->setText(choice.postcode);
    Text1Box(QStringLiteral("JFC_VILLE"))->setText(choice.locality);
    Text1Box(QStringLiteral("JFC_ADRESSE"))->setText(choice.line4);
    Text1Box(QStringLiteral("JFC_COMPADR1"))->setText(choice.line5);
    Text1Box(QStringLiteral("JFC_COMPADR2"))->clear();
}

} // namespace kvb
