// The party window's buttons beside its boxes: the account holder's address, a message to the
// e-mail address, and the check of the IBAN and BIC by the CDC's service.
#include "accounts/ui/parties/finterv.h"

#include "accounts/parties/party/partyload.h"
#include "accounts/ui/controls/postcodepair.h"
#include "core/bank/details/ibanbicverify.h"
#include "platform/os/processes/desktopopen.h"
#include "platform/uiservices/dialogservice.h"
#include "platform/vb/variant/error.h"

#include <QApplication>

namespace kvb {

void FInterv::CommandAdrAuto_Click()
{
    PartyForm address;
    if (!LoadAccountAddress(numCPTforCPTINTERV, address))
        return;
    for (const auto& [field, text] : address.fields)
        Box(field)->setText(text);
    // The address pair's lookup starts again from the account's postcode and locality.
    postcodePairs_.front()->Remember();
    QLineEdit* name = Box(QStringLiteral("ADR1"));
    name->setFocus();
    name->setCursorPosition(int(name->text().size()));
}

void FInterv::SSCommand1_Click(int index)
{
    // Not while a dialog this window opened is up.
    const QWidget* modal = QApplication::activeModalWidget();
    if (index != 0 || (modal != nullptr && modal != this))
        return;
    try {
        platform::OpenWithDesktop(QStringLiteral("mailto:") + Box(QStringLiteral("EMAIL"))->text().trimmed());
    } catch (const platform::Error&) {
        // The desktop has no mail client: nothing opens.
    }
}

void FInterv::CommandVerifIban_Click()
{
    const int answer = VerifyIbanBic(Box(QStringLiteral("BQ_IBAN"))->text(), Box(QStringLiteral("BQ_BIC"))->text());
    // -1: the failure was already shown.
    if (answer == -1)
        return;
    if (answer == 1)
        platform::ui::MsgBox(QStringLiteral("IBAN/BIC valide."), platform::ui::vbInformation, QStringLiteral("Vérification IBAN/BIC"));
    else
        platform::ui::MsgBox(QStringLiteral("IBAN/BIC non valide."), platform::ui::vbExclamation,
                             QStringLiteral("Vérification IBAN/BIC"));
}

} // namespace kvb
