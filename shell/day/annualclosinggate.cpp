#include "shell/day/annualclosinggate.h"

#include "closing/datechange/datechangechecks.h"
#include "closing/reopening/reopeningdate.h"
#include "core/records/recordset/hasrows.h"
#include "core/records/year/maindb.h"
#include "core/records/prefs/prefs.h"
#include "core/users/accessrights.h"
#include "core/users/currentuser.h"
#include "platform/db/values/daoconstants.h"
#include "platform/uiservices/dialogservice.h"
#include "platform/vb/variant/conversions.h"
#include "rents/remittance/ownerstoremit.h"
#include "shell/menus/menumodules.h"
#include "shell/day/pendingchecks.h"
#include "shell/utilities/shellroutines.h"

namespace kvb {

using platform::ui::vbCritical;

namespace {

AnnualClosingGateResult annualgateRefuse(const QString& message, const QString& title)
{
    platform::ui::MsgBox(message, vbCritical, title);
    return {};
}

// Every invoiced fee line after the last one carried, whether marked to stay out or not.
bool annualgateFeesToCarry()
{
    return MainDbHasRows(QStringLiteral("SELECT TOP 1 LIGNES_TAXE.NUM FROM TAXE,LIGNES_TAXE WHERE "
                                        "TAXE.NUM=LIGNES_TAXE.NUMJTX AND LIGNES_TAXE.NUMFAC<>'' AND LIGNES_TAXE.NUM>?"),
                         {qint32(platform::Val(ReadPref(Pref::DernierNumLignesTaxeReporte)))});
}

bool annualgateEntriesSinceClosing()
{
    return MainDbHasRows(QStringLiteral("SELECT TOP 1 NUM FROM ECR WHERE NOECR>? AND NOECR<800000"),
                         {qint32(platform::Val(ReadPref(Pref::NoEcrDerniereEcrCloturee)))});
}

bool annualgateEdiWaiting()
{
    return ResteEDISuivantEtat(3) || ResteEDISuivantEtat(4) || ResteEDI(0);
}

const QString annualgateEdiMessage = QStringLiteral(
    "Il reste des virements CDCNet-EDI à valider, vous devez les valider ou les supprimer avant la clôture de "
    "l'exercice !");

} // namespace

bool UserMayCloseYear()
{
    return CurrentUser().COMPTA3 != 0 && VerifDroitAcces(accessfn::ClotureExercice);
}

AnnualClosingGateResult CheckAnnualClosingEntry(const QString& itemCaption, const QString& draftPath)
{
    const QString impossible = QStringLiteral("Impossible");
    if (HasAdvanceDraft(draftPath))
        return annualgateRefuse(QStringLiteral("Veuillez d'abord supprimer les écritures saisie d'avance qui sont en "
                                               "attente dans le brouillard."),
                                impossible);
    if (ReadPref(Pref::EtatBasculementEuro).trimmed() == QLatin1String("1"))
        return annualgateRefuse(QStringLiteral("La clôture d'exercice n'est pas autorisée tant que\rle basculement FRF -> "
                                               "EUR n'est pas terminé !"),
                                impossible);
    if (CurrentUser().COMPTA3 == 0)
        return annualgateRefuse(QStringLiteral("Vos droits d'accès n'autorisent pas la clôture d'exercice !"),
                                QStringLiteral("Interdit"));
    if (!VerifDroitAcces(accessfn::ClotureExercice))
        return {};
    if (annualgateFeesToCarry())
        return annualgateRefuse(QStringLiteral("Veuillez d'abord procéder au report des taxes !"), itemCaption);
    if (annualgateEntriesSinceClosing()) {
        annualgateRefuse(QStringLiteral("Veuillez d'abord procéder à la clôture journalière !"), itemCaption);
        return {AnnualClosingGate::DailyClosing, {}};
    }
    if (annualgateEdiWaiting())
        return annualgateRefuse(annualgateEdiMessage, itemCaption);
    QDate closedDay;
    if (LastClosedDayIsSimplified(closedDay))
        return {AnnualClosingGate::SimplifiedDay, closedDay};
    const QDate today = QDate::fromString(ReadPref(Pref::DateComptable).trimmed(), QStringLiteral("dd/MM/yyyy"));
    if (AsksReopeningDate(today, MainDb().Name()))
        return {AnnualClosingGate::AskReopening, {}};
    return {AnnualClosingGate::Wizard, {}};
}

AnnualClosingGate CheckSwitchOverEntry(const QString& itemCaption, const QString& draftPath)
{
    const QString impossible = QStringLiteral("Impossible");
    if (ReadPref(Pref::DateComptable).mid(3, 2) == QLatin1String("12")) {
        platform::ui::MsgBox(QStringLiteral("Le basculement n'est plus possible dans cet exercice !"),
                             platform::ui::vbInformation, impossible);
        return AnnualClosingGate::Refused;
    }
    if (HasAdvanceDraft(draftPath))
        return annualgateRefuse(QStringLiteral("Veuillez d'abord supprimer les écritures saisie d'avance qui sont en "
                                               "attente dans le brouillard."),
                                impossible)
            .gate;
    if (platform::Val(ReadPref(Pref::EtatBasculementEuro)) != 1) {
        // Every owner must have been remitted in the old currency, whatever his periodicity.
        QList<OwnerToRemit> owners;
        if (Modules().rent && ListOwnersToRemit(1, true, owners) > 0)
            return annualgateRefuse(QStringLiteral("Avant de procéder au basculement FRF -> EUR, vous devez effectuer TOUS les reversements "
                                                   "aux propriétaires-loyers !"),
                                    QStringLiteral("Loyers"))
                .gate;
        if (Modules().farm && ListOwnersToRemit(2, true, owners) > 0)
            return annualgateRefuse(QStringLiteral("Avant de procéder au basculement FRF -> EUR, vous devez effectuer TOUS les reversements "
                                                   "aux propriétaires-fermages !"),
                                    QStringLiteral("Fermages"))
                .gate;
    }
    if (CurrentUser().COMPTA3 == 0)
        return annualgateRefuse(QStringLiteral("Vos droits d'accès n'autorisent pas le basculement FRF -> EUR !"),
                                QStringLiteral("Interdit"))
            .gate;
    if (!VerifDroitAcces(accessfn::ClotureExercice))
        return AnnualClosingGate::Refused;
    if (annualgateFeesToCarry())
        return annualgateRefuse(QStringLiteral("Veuillez d'abord procéder au report des taxes !"), itemCaption).gate;
    if (!MainDbHasRows(QStringLiteral("SELECT TOP 1 NUM FROM CHEQUE WHERE (AVANCE=0 OR AVANCE IS NULL)"), {})) {
        if (MainDbHasRows(QStringLiteral("SELECT TOP 1 NUM FROM ECR WHERE AVANCE=9"), {}))
            platform::ui::MsgBox(QStringLiteral("Les écritures saisies d'avance vont être supprimées\rIl faudra les "
                                                "re-saisir après basculement."),
                                 platform::ui::vbInformation, QStringLiteral("Saisie d'avance"));
    } else if (platform::Val(ReadPref(Pref::UtiliseDepotCheque)) != 0) {
        return annualgateRefuse(QStringLiteral("Il reste des chèques à deposer...\rVous devez les déposer avant "
                                               "d'effectuer le basculement à l'euro !"),
                                QStringLiteral("Basculement impossible"))
            .gate;
    } else {
        MainDb().Execute(QStringLiteral("DELETE * FROM CHEQUE"), platform::db::dbFailOnError);
    }
    if (annualgateEntriesSinceClosing()) {
        if (platform::Val(ReadPref(Pref::EtatBasculementEuro)) == 1)
            return AnnualClosingGate::Wizard;
        annualgateRefuse(QStringLiteral("Veuillez d'abord procéder à la clôture journalière !"), itemCaption);
        return AnnualClosingGate::DailyClosing;
    }
    if (annualgateEdiWaiting())
        return annualgateRefuse(annualgateEdiMessage, itemCaption).gate;
    return AnnualClosingGate::Wizard;
}

bool CheckActivityDeclarationEntry(const QString& itemCaption)
{
    if (ResteEDI(0)) {
        annualgateRefuse(annualgateEdiMessage, itemCaption);
        return false;
    }
    if (annualgateFeesToCarry()) {
        annualgateRefuse(QStringLiteral("Veuillez d'abord procéder au report des taxes !"), itemCaption);
        return false;
    }
    return true;
}

} // namespace kvb
