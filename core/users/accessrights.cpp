#include "core/users/accessrights.h"

#include "core/edi/edititle.h"
#include "core/users/currentuser.h"
#include "platform/uiservices/dialogservice.h"

#include <QString>

namespace kvb {

namespace {

struct AccessrightsRule {
    bool allowed;
    // What follows "Vos droits d'accès n'autorisent pas l'accès ".
    QString refusal;
};

AccessrightsRule accessrightsRule(int fn, const CurrentUserRecord& user)
{
    const int p = user.PROFIL;
    const bool accountant = p == 1;
    const QString toModule = QStringLiteral("à ce module");
    switch (fn) {
    case accessfn::SaisieEcritures:
        return {accountant || p == 5, QStringLiteral("à la 'Saisie des écritures'")};
    case accessfn::ComptesGeneraux:
        return {accountant || user.COMPTA4 == 1, QStringLiteral("aux 'Comptes généraux' ou 'Confidentiels'")};
    case accessfn::ClotureExercice:
        return {accountant, QStringLiteral("à la 'Clôture d'exercice'")};
    case accessfn::ClotureJournaliere:
        return {accountant || p == 4 || user.COMPTA2 == 1,
                QStringLiteral("à la 'Clôture journalière', ni au 'Tableau de bord'")};
    case accessfn::MotsDePasse:
        return {user.REF == QStringLiteral("*A*"),
                QStringLiteral("à la 'Modification des mots passe'\r(Cette fonction nécessite le mot de passe "
                               "'Administateur')")};
    case accessfn::ChequesRecus:
        return {accountant || p == 5, QStringLiteral("à 'l'édition des chèques et reçus'")};
    case accessfn::BordereauVirements:
        return {accountant || p == 5, QStringLiteral("à 'l'édition du bordereau de virements'")};
    case accessfn::ReportTaxes:
        return {accountant, QStringLiteral("au 'Report des taxes'")};
    case accessfn::Parametres:
        return {accountant, QStringLiteral("à la 'Modification des paramètres'")};
    case accessfn::ValidationVirements:
        return {accountant || user.EDIVALID == 1,
                QStringLiteral("à la 'Validation des virements ") + EdiTitle + QStringLiteral("'")};
    case accessfn::DocumentsPreparatoires:
        return {accountant || user.EDIVALID == 1, QStringLiteral("à l'Edition des documents préparatoires")};
    case accessfn::AvisOpere:
        return {accountant || user.EDIVALID == 1, QStringLiteral("à l'Edition des avis d'opéré")};
    case accessfn::Rapprochement:
        return {accountant, QStringLiteral("au 'Rapprochement bancaire'")};
    case accessfn::EncaissementLoyers:
        return {accountant, QStringLiteral("à l'encaissement des loyers/fermages")};
    case accessfn::ReversementLoyers:
        return {accountant, QStringLiteral("le reversement des loyers/fermages")};
    case accessfn::CalculAssurances:
        return {accountant, QStringLiteral("le calcul d'assurances")};
    case accessfn::ModulesRestreints:
        return {(p != 2 && p != 3 && p != 5) || user.COMPTA4 == 1, toModule};
    // COMPTA6 is the right the user manager captions "Accès aux données fiscales des
    // bénéficiaires", COMPTA7 "Autoriser la clôture d'affaire".
    case accessfn::DonneesFiscales:
        return {user.COMPTA6 == 1, toModule};
    case accessfn::ClotureAffaire:
        return {user.COMPTA7 == 1, toModule};
    default:
        return {true, QString()};
    }
}

} // namespace

bool VerifDroitAcces(int fn)
{
    const CurrentUserRecord& user = CurrentUser();
    if (user.PROFIL == 99)
        return true;
    const AccessrightsRule rule = accessrightsRule(fn, user);
    if (rule.allowed)
        return true;
    platform::ui::MsgBox(QStringLiteral("Vos droits d'accès n'autorisent pas l'accès ") + rule.refusal + QStringLiteral("."),
                         platform::ui::vbCritical, QStringLiteral("Attention"));
    return false;
}

bool HasEdiRight(int kind)
{
    const CurrentUserRecord& user = CurrentUser();
    switch (kind) {
    case 1:
        return user.EDISAISIE == 1;
    case 2:
        return user.EDIRIB == 1;
    case 3:
        return user.EDIVALID == 1;
    default:
        return false;
    }
}

} // namespace kvb
