#include "shell/params/generalparams.h"

#include "core/amounts/amounts.h"
#include "core/settings/amountsettings.h"
#include "platform/vb/variant/conversions.h"

namespace kvb {

namespace {

// The parameters by number: a row without a name of its own quotes its description.
const QList<GeneralParamField> generalparamsFields{
    {0, "", "Text1", 1, "", Pref::Notaire, false}, // the second line of "Nom"
    {0, "", "Text1", 2, "Adresse", Pref::Adresse1, false},
    {0, "", "Text1", 3, "", Pref::Adresse2, false},
    {0, "", "Text1", 4, "Localité", Pref::CodePostal, false},
    {0, "", "Text1", 5, "", Pref::Localite, false},
    {0, "", "Text1", 6, "Téléphone", Pref::Telephone, false},
    {0, "", "Text1", 7, "Télécopie", Pref::Fax, false},
    {0, "", "Text1", 16, "E-Mail", Pref::Email, false},
    {0, "", "Text1", 8, "N° CSN", Pref(17), false}, // "CSN"
    {0, "", "Text1", 9, "N° CRPCEN", Pref::Crpcen, false},
    {0, "", "Text1", 10, "N° SIREN", Pref(18), false}, // "SIREN"
    {0, "", "Text1", 11, "N° SIRET", Pref::NumeroSiret, false},
    {0, "", "Text1", 12, "Localité (courrier)", Pref::LocalitePourCourrier, false},
    {0, "", "Text1", 13, "Signature 1", Pref(169), false}, // "Signature 1"
    {0, "", "Text1", 14, "Signature 2", Pref(170), false}, // "Signature 2"
    {0, "", "Text1", 15, "Dossier 'Courriers'", Pref(177), false}, // "Dossier courriers"

    {1, "Consultation des comptes", "Check3", -1, "Chronologie inversée", Pref::ChronologieInversee, false},
    {1, "Consultation des comptes", "Check5", -1, "Impression du client en mode Relevé par défaut", Pref(340), false}, // "Imprimer le compte en mode relevé par défaut"
    {1, "Obligations", "Check1", 0, "Obligation de clôture journalière", Pref::ObligationClotureJournaliere, true},
    {1, "Obligations", "Check1", 1, "Obligation de tableau de bord journalier", Pref(48), true}, // "*** Obligation de tableau de bord;0=non;1=oui"
    {1, "Obligations", "Check1", 2, "Obligation de report de taxe journalier", Pref::ObligationCentralisationTaxe, true},
    {1, "Comptes", "Text2", 0, "Compte \"Timbre\"", Pref(37), false}, // "*** Compte TIMBRES"
    {1, "Comptes", "Text2", 1, "Compte \"Enregistrement\"", Pref(38), false}, // "*** Compte ENREGISTREMENT"
    {1, "Comptes", "Text2", 2, "Compte \"TVA déductible", Pref::CompteTvaDeductible, false},
    {1, "Comptes", "Text2", 3, "Compte \"TVA Collectée\"", Pref::CompteTvaCollectee, false},
    {1, "Comptes", "Text2", 4, "Compte \"TVA S/Immo.\"", Pref::CompteTvaSurImmo, false},
    {1, "Comptes", "Text2", 5, "Compte \"TVA S/Participations\"", Pref(223), false}, // "*** Compte TVA sur participations"
    {1, "Déclaration TVA", "Text7", -1, "Comptes classe 7 non soumis", Pref(56), false}, // "*** Comptes classe 7 non soumis TVA"
    {1, "Traitement des courriers", "Check1", 4, "Imprimer l'entête dans les courriers", Pref(67), false}, // "imprimer les courriers sans entête"
    {1, "Traitement des courriers", "Check1", 6, "Utiliser entête et pied de page personnalisés", Pref(148), false}, // "Entête et pied de page personnalisé"
    {1, "Options", "Check1", 3, "Imprimer le nom de l'affaire ", Pref(61), false}, // "Imprimer le nom de l'affaire"
    {1, "Options", "Check1", 5, "Imprimer \"Ecritures à reporter\"", Pref::ImprimerEcritureAReporter, true},
    {1, "Options", "Check1", 7, "Imprimer centralisation sur journaux type 'soldé'", Pref(160), true}, // "Impr. contrepartie et centralisation sur jnx soldé"
    {1, "Options", "Check1", 8, "Virements ETEBAC 'groupés'", Pref::BordereauxVirementsEtebac, false},
    {1, "Options", "Check1", 10, "Vérifier l'activité réseau avant la sauvegarde", Pref::ControleReseauAvantSauvegarde, false},
    {1, "Options", "Check1", 15, "Abonné CDCNet-EDI", Pref::AbonneCdcnetEdi, true},
    {1, "Options", "Check1", 16, "Imprimer la contre-valeur en FRF", Pref::ContrevaleurEnFrf, false},
    {1, "Options", "Check1", 22, "Copier 'Intitulé' dans 'Adresse\"", Pref(330), false}, // "Copier 'Intitulé' dans 'Adresse'"
    {1, "Options", "Check1", 26, "Module IFU activé", Pref::MessageActivationIfu, true, "2"},
    {1, "Statistiques charges/produits", "Check1", 9, "Utiliser les couleurs", Pref::GraphiquesEnCouleurs, false},
    {1, "TALVO-PAIE", "Text8", -1, "Chemin du fichier d'écritures à importer", Pref::CheminTalvoPaie, true},
    {1, "Envois dématérialisés", "Text11", -1, "Délai envoi DAP", Pref::DapDelaiEnvoi, true, "1", true},
    {1, "Envois dématérialisés", "Text12", -1, "Délai envoi DAP DEFINITIVE ", Pref::DapDelaiEnvoiDefinitif, true, "1", true},
    {1, "Envois dématérialisés", "Check1", 25, "DAP et TDB", Pref::DapEnvoiDematerialiseObligatoire, true},

    {2, "Préférences", "Check2", 0, "Saisie en majuscules automatique", Pref::SaisieEnMajuscules, false},
    {2, "Préférences", "Check2", 1, "Utilisation des bordereaux de dépôt", Pref::UtiliseDepotCheque, false},
    {2, "Préférences", "Check2", 3, "Avertir si oubli du 'L', 'V' ou 'R'", Pref::AvertirSiOubliPiece, false},
    {2, "Préférences", "Check2", 4, "En multisaisie, afficher les numéros écritures après comptabilisation", Pref::AfficheNoEcrApresComptabilisation, false},
    {2, "Préférences", "Check2", 5, "Utilisation de la saisie d'avance", Pref::UtilisationSaisieDAvance, false},
    {2, "Préférences", "Check2", 6, "Avertir si 'Opposition(s)'", Pref::AvertirSiOpposition, false},
    {2, "Préférences", "Check2", 7, "Utilisation des modules 'Participations'", Pref::UtilisationModulesParticipations, false},
    {2, "Préférences", "Check2", 9, "Mention 'DE' ou 'A' automatique", Pref::MentionDeOuA, false},
    {2, "Préférences", "Check2", 10, "Montant débit/crédit en saisie des écritures", Pref::SaisieDc, false},
    {2, "Préférences", "Check2", 12, "LCR Afficher le changement d'imprimante", Pref(342), false}, // "Afficher le changement d'imprimante"
    {2, "Ecritures automatiques", "Text6", 0, "Pertes exceptionnelles", Pref(53), false}, // "*** Pertes exceptionnelles"
    {2, "Ecritures automatiques", "Text6", 1, "Profits exceptionnels", Pref(54), false}, // "*** Profits exceptionnels"
    {2, "Ecritures automatiques", "Text6", 11, "Impôts sur plus-values", Pref(209), false}, // "*** Compte 'Impôt sur plus value'"
    {2, "Ecritures automatiques", "Text6", 2, "Journal CDC - DCN", Pref::JlCdcDcn, false},
    {2, "Ecritures automatiques", "Text6", 3, "Journal CDC - DO", Pref::JlCdcAncienDo, false},
    {2, "Ecritures automatiques", "Text6", 14, "Journal CDC - NOUVEAU DO", Pref::JlCdcNouveauDo, false},
    {2, "Ecritures automatiques", "Text6", 4, "Chèques clients à encaisser", Pref::JlChequesEnPortefeuille, false},
    {2, "Ecritures automatiques", "Text6", 9, "Chèques office à encaisser", Pref::JlChequesOfficeAEncaisser, false},
    {2, "Ecritures automatiques", "Text6", 10, "Journal 'Compte office'", Pref(200), false}, // "*** Jl Compte office"
    {2, "Ecritures automatiques", "Text6", 13, "Encaissement cartes bancaires", Pref::JournalCartesBancaires, false},
    {2, "Ecritures automatiques", "Text6", 5, "Journaux obligatoirement soldés :", Pref::JournauxToujoursSoldes, true},
    {2, "Honoraires de gestion", "Check2", 2, "J'utilise le calcul automatique d'honoraires", Pref::UtilisationCalculHonorairesGestion, true},
    {2, "Honoraires de gestion", "Text6", 6, "Compte d'honoraires", Pref(97), true}, // "*** Gestion - Compte d'honoraires d'encaissement"
    {2, "Honoraires de gestion", "Text6", 8, "Codes et taux :", Pref(98), true}, // "*** Gestion - Codes et taux d'honoraires"
    {2, "Honoraires de gestion", "Text6", 7, "Dernier n° d'écriture traité", Pref(99), true}, // "Dernier n° d'écriture traité par calcul hono"
    {2, "Echéancier des factures", "Text6", 12, "Proposer les réglements (jour(s) avant l'échéance)", Pref(243), false}, // "délai de déclenchement de l'échéancier des factures"

    {3, "Canevas de référence (N, Y, X)", "Text3", 6, "Pour les comptes 4422", Pref(326), false}, // "Canevas de réf. 4422"
    {3, "Canevas de référence (N, Y, X)", "Text3", 7, "Pour les comptes 44211", Pref(327), false}, // "Canevas de réf. 44211"
    {3, "Canevas de référence (N, Y, X)", "Text3", 8, "Pour les comptes 44212", Pref(328), false}, // "Canevas de réf. 44212"
    {3, "Calcul de la CRPCEN", "Text3", 4, "Compte de charge", Pref(30), false}, // "*** Compte CRPCEN en classe 6"
    {3, "Calcul de la CRPCEN", "Text3", 3, "Compte de tiers", Pref(29), false}, // "*** Compte CRPCEN en classe 4"
    {3, "Calcul de la CRPCEN", "Text3", 5, "Cptes produits soumis", Pref::RacinesSoumisesCrpcen, false},
    {3, "Calcul de la CRPCEN", "Text3", 9, "Cptes de remise (remises exonérées)", Pref(424), false}, // "*** Racines 'remise' non-soumises à CRPCEN"
    {3, "Options", "Check1", 14, "Imprimer le bureau d'hypothèques", Pref::ImprimerBureauHypo, false},
    {3, "Options", "Check1", 17, "Interdire la remise d'honoraires", Pref::TaxeInterdireRemiseHonoraires, false},
    {3, "Options", "Check1", 18, "Confirmer la date des projets repris", Pref(248), false}, // "confirmer date projet"
    {3, "Options", "Check1", 21, "Proposer la reprise de l'adresse du projet", Pref(325), false}, // "Proposer l'adresse du projet"
    {3, "Options", "Check1", 24, "Arrondir les émoluments à l'Euro le plus proche", Pref(341), false}, // same text

    {4, "Bas de facture \"Client\"", "Text4", 0, "", Pref(19), false}, // "BAS 1"
    {4, "Bas de facture \"Client\"", "Text4", 1, "", Pref(20), false}, // "BAS 2"
    {4, "Bas de facture \"Client\"", "Text4", 2, "", Pref(21), false}, // "BAS 3"
    {4, "Bas de facture \"Confrère\"", "Text4", 3, "", Pref(24), false}, // "*** Bas de page 1 sur facture NOT2"
    {4, "Bas de facture \"Confrère\"", "Text4", 4, "", Pref(25), false}, // "... 2 ..."
    {4, "Bas de facture \"Confrère\"", "Text4", 5, "", Pref(26), false}, // "... 3 ..."
    {4, "Bas de facture \"Confrère\"", "Text4", 6, "", Pref(27), false}, // "... 4 ..."
    {4, "", "Check2", 11, "Ne pas imprimer les lignes à zéro des projets", Pref(314), false}, // "Ne pas imprimer les lignes à 0 des projets"
    {4, "Décret du 8 mars 1978", "Text4", 7, "", Pref(140), false}, // "Base de page 1 projet"
    {4, "Décret du 8 mars 1978", "Text4", 8, "", Pref(141), false}, // same description
    {4, "Décret du 8 mars 1978", "Text4", 9, "", Pref(142), false}, // same description
    {4, "Décret du 8 mars 1978", "Check2", 8, "Ne pas utiliser", Pref::NePasUtiliserBasDeProjet, false},
    {4, "Décret du 8 mars 1978", "Check1", 19, "Imprimer la convention d'honoraires article IV et XIII", Pref::ConventionHonoraires, false},
    {4, "Décret du 26 février 2016", "Text4", 10, "", Pref(413), false}, // "Base de page 1 projet à partir du 01/03/2016"
    {4, "Décret du 26 février 2016", "Text4", 11, "", Pref(414), false}, // same description
    {4, "Décret du 26 février 2016", "Text4", 12, "", Pref(415), false}, // same description
    {4, "Décret du 26 février 2016", "Check2", 13, "Ne pas utiliser", Pref(416), false}, // "Ne pas utiliser bas de projet du 01/03/2016"
    {4, "Décret du 26 février 2016", "Check1", 28, "Imprimer la convention d'honoraires", Pref::ConventionHonoraires2016, false},
    {4, "Décret du 28 février 2020", "Text4", 13, "", Pref(439), false}, // "Base de page 1 projet arrêté 2020"
    {4, "Décret du 28 février 2020", "Text4", 14, "", Pref(440), false}, // "Base de page 2 projet arrêté 2020"
    {4, "Décret du 28 février 2020", "Text4", 15, "", Pref(441), false}, // "Base de page 3 projet arrêté 2020"
    {4, "Décret du 28 février 2020", "Check2", 14, "Ne pas utiliser", Pref(442), false}, // "Ne pas utiliser bas de projet arrêté 2020"
    {4, "Décret du 28 février 2020", "Check1", 30, "Imprimer la convention d'honoraires", Pref(443), false}, // "Convention d'honoraires arrêté 2020"

    {5, "Paramètres de sauvegarde", "Check1", 11, "Utiliser les paramètres automatiques en  'Sauvegarde JOURNALIERE de comptabilité'", Pref::ParamKvbj, true},
    {5, "Paramètres de sauvegarde", "Check1", 12, "Utiliser les paramètres automatiques en 'Sauvegarde MENSUELLE de comptabilité'", Pref::ParamKvbm, true},
    {5, "Paramètres de sauvegarde", "Check1", 13, "Utiliser les paramètres automatiques en 'Sauvegarde de 'PAIE'", Pref::ParamVld, true},

    {6, "Mots de passe ", "Check4", 0, "Ne jamais demander de mots de passe, et donner le libre accès à tous les modules", Pref::SansMotsDePasse, true},
    {6, "Mots de passe ", "Check4", 2, "Masquer le menu 'Impressions' sur les postes de 'Prétaxe et consultation'", Pref::MasquerMenuImpressionsKvbc, false},
    {6, "Mots de passe ", "Check4", 3, "Masquer le bouton 'Courrier' sur les postes de 'Prétaxe et consultation'", Pref::MasquerCourrierKvbc, false},

    {7, "", "Text2", 6, "Montant limite de contrôle de doublon", Pref(256), false}, // "*** EDI - Montant limite de controle des doublons"
    {7, "", "Check1", 20, "Autoriser la validation simplifiée (le comptable est absent) ", Pref::EdiAutoriserValidationSimplifiee, false},
    {7, "", "Text2", 7, "Montant maximum", Pref(258), false}, // "*** EDI - Montant maximum de validation simplifiée"
    {7, "", "Check1", 23, "Afficher un message en comptabilité à chaque nouvelle demande de virement", Pref(331), false}, // same text
    {7, "", "Check1", 27, "Afficher un message en comptabilité à chaque nouvelle facture dématérialisée", Pref(412), false}, // same text
};

const QList<GeneralParamRootList> generalparamsRootLists{
    {"Racines de comptes \"incompatibles\" entre-elles", 0, 18, true, Pref::IncompatibiliteSaisie, true},
    {"Racines de comptes \"compatibles\" avec le journal 70", 18, 15, false, Pref::RacinesCompatiblesJl70, true},
    {"Incompatibilités 'Etude' - Racines de comptes \"incompatibles\" entre-elles", 33, 18, true, Pref::IncompatibilitesEtude, false},
    {"Racines de comptes \"incompatibles\" avec le journal 70 et le décret du 26/02/2016", 51, 4, false, Pref(422), true}, // "Incompatibilités jl70 décret du 26/02/2016"
};

} // namespace

const QList<GeneralParamRootList>& GeneralParamRootLists()
{
    return generalparamsRootLists;
}

QStringList SplitRootList(const QString& stored, int count)
{
    QStringList boxes = stored.split(QLatin1Char('/')).mid(0, count);
    while (boxes.size() < count)
        boxes << QString();
    return boxes;
}

QString JoinRootList(const QStringList& boxes)
{
    QString stored;
    for (const QString& box : boxes)
        stored += box + QLatin1Char('/');
    return stored;
}

QString ParamTextStored(const GeneralParamField& field, const QString& typed)
{
    return field.days ? platform::CStr(ParseMt(typed)) : typed;
}

bool ParamTicked(const GeneralParamField& field, const QString& stored)
{
    return platform::Val(stored.trimmed()) == platform::Val(QString::fromLatin1(field.ticked));
}

QString ParamTickStored(const GeneralParamField& field, bool ticked)
{
    return ticked ? QString::fromLatin1(field.ticked) : QStringLiteral("0");
}

int TwoWayChoice(const QString& stored)
{
    return platform::Val(stored.trimmed()) != 0 ? 1 : 0;
}

QString GeneralParamPageCaption(int page)
{
    static const char* const captions[parampage::Count] = {"Signalétique", "Comptabilité", "Saisie", "Taxe",
                                                           "Bas de page", "Incompat.", "Utilisateurs", "CDCNet-EDI"};
    return page >= 0 && page < parampage::Count ? QString::fromUtf8(captions[page]) : QString();
}

bool GeneralParamField::isCheck() const
{
    return QByteArray(array).startsWith("Check");
}

QString GeneralParamField::controlName() const
{
    const QString name = QString::fromLatin1(array);
    return index < 0 ? name : QStringLiteral("%1(%2)").arg(name).arg(index);
}

const QList<GeneralParamField>& GeneralParamFields()
{
    return generalparamsFields;
}

bool IsDecreeFooterFrame(const QString& frame)
{
    return frame.startsWith(QStringLiteral("Décret du "));
}

QString DepositJournalCaption(const QString& newDoPeriod)
{
    return platform::Val(newDoPeriod.trimmed()) != 0 ? QStringLiteral("Journal CDC - ANCIEN DO") : QStringLiteral("Journal CDC - DO");
}

bool NewDepositJournalShown(const QString& ediVersion, const QString& newDoPeriod)
{
    return platform::Val(ediVersion.trimmed()) >= 9 && platform::Val(newDoPeriod.trimmed()) > 0;
}

bool GeneralParamPageOpens(int page, bool mainPost)
{
    return page == parampage::Signaletique || mainPost;
}

bool GeneralParamPageUnlocks(int page)
{
    return page == parampage::Comptabilite || page == parampage::Saisie || page == parampage::Incompat
        || page == parampage::Utilisateurs || page == parampage::CdcNetEdi;
}

bool CapSimplifiedValidation(QString& amountText)
{
    if (ParseMt(amountText) <= MaxSimplifiedValidation)
        return false;
    amountText = QStringLiteral("90");
    return true;
}

QString SimplifiedValidationCapMessage(const QString& currency)
{
    return QStringLiteral("Durant l'absence du comptable, la validation des virements est limitée aux "
                          "'Réquisitions' dont le montant ne dépasse pas le montant maximum autorisé de ")
        + FormatNum(MaxSimplifiedValidation, AmountFormat()) + QLatin1Char(' ') + currency + QStringLiteral(".\n\n")
        + QStringLiteral("Ajustez éventuellement ce montant maximum et avertissez-en vos collègues...");
}

QString SimplifiedValidationAllowedMessage(const QString& amountText, bool capped, const QString& currency)
{
    return QStringLiteral("Durant l'absence du comptable, la validation des virements est limitée aux "
                          "'Réquisitions' dont le montant ne dépasse pas ")
        + (capped ? QStringLiteral(" le montant maximum autorisé de ") : QString())
        + FormatNum(ParseMt(amountText), AmountFormat()) + QLatin1Char(' ') + currency + QStringLiteral(".\n\n")
        + QStringLiteral("Ajustez éventuellement ce montant maximum et avertissez-en vos collègues...");
}

QString NormaliseReferences(const QString& typed)
{
    QString result;
    int inGroup = 0;
    for (const QChar c : typed) {
        const bool kept = (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) || (c >= QLatin1Char('0') && c <= QLatin1Char('9'));
        if (kept) {
            if (inGroup < 3)
                result += c;
            ++inGroup;
            continue;
        }
        if (!result.isEmpty() && !result.endsWith(QLatin1Char('/')))
            result += QLatin1Char('/');
        inGroup = 0;
    }
    return result;
}

} // namespace kvb
