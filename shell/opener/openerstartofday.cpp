#include "shell/opener/openerstartofday.h"

#include "accounts/lookup/cptnumbers.h"
#include "core/records/tariff/fixeform.h"
#include "core/settings/knownfolders.h"
#include "core/records/prefs/prefs.h"
#include "core/records/year/yearflags.h"
#include "platform/os/processes/desktopopen.h"
#include "platform/uiservices/dialogservice.h"
#include "platform/vb/variant/error.h"
#include "platform/vb/strings/strings.h"
#include "schema/repair/opening/tariffupdate.h"
#include "shell/menus/menuconditions.h"

namespace kvb {

void LoadOpeningTariffs()
{
    LoadFixeForm();
    CheckArt444RefMaj(2);
}

void RenameRentFarmRootAccounts()
{
    RenameCptRacineClasse(QStringLiteral("4111/4112"));
    RenameCptRacineClasse(QStringLiteral("4113/4114"));
}

void ResumeEuroSwitchOver(const std::function<void()>& resume)
{
    if (PrefNumber(Pref::EtatBasculementEuro) != 1)
        return;
    if (EntryAllowed())
        resume();
    else
        WritePref(Pref::EtatBasculementEuro, QString());
}

void OfferIfuNotice()
{
    if (PrefNumber(Pref::MessageActivationIfu) != 1)
        return;
    if (NewDepositAccountMode()) {
        const QString crlf = QStringLiteral("\r\n");
        const int answer = platform::ui::MsgBox(
            QStringLiteral("Le module de 'Gestion des IFU' a été automatiquement activé.") + crlf + crlf
                + QStringLiteral("Voulez-vous afficher la notice d'utilisation de ce module ?") + crlf
                + QStringLiteral("(Elle est accessible à tout moment par le menu ?)"),
            platform::ui::vbInformation + platform::ui::vbYesNo,
            QStringLiteral("Exercice ") + platform::Right(ReadPref(Pref::DateComptable), 4));
        if (answer == platform::ui::vbYes) {
            try {
                platform::OpenWithDesktop(GetDataFolder() + QStringLiteral("Anx\\#DocPdf\\Notice module IFU.pdf"));
            } catch (const platform::Error&) {
                // No notice installed, or nothing to show it with: the menu offers it later.
            }
        }
    }
    WritePref(Pref::MessageActivationIfu, QStringLiteral("2"));
}

} // namespace kvb
