#include "rents/letters/templates/rentlettertemplates.h"

#include "rents/letters/lease/rentlettertext.h"

namespace kvb {

namespace {

const QString rentletterLetterEnd = QStringLiteral("- Lettre.rtf");

QString rentletterCallTemplate(const RentLetterTemplateInputs& in, QString& fault)
{
    if (!in.callTemplate.trimmed().isEmpty()) {
        if (!RentTemplateNameSafe(in.callTemplate)) {
            fault = QStringLiteral("Le modèle d'appel « %1 » du locataire n'est pas un nom de fichier accepté : aucune lettre.")
                        .arg(in.callTemplate);
            return QString();
        }
        return in.callTemplate.trimmed() + QStringLiteral(" ") + rentletterLetterEnd;
    }
    if (in.receipt)
        return QStringLiteral("Quittance ") + rentletterLetterEnd;
    static const char* const calls[] = {"Appel seul", "Appel avec coupon", "Appel et quittance",
                                        "Appel et quittance avec coupon"};
    bool number = false;
    const int type = in.callLetterType.trimmed().toInt(&number);
    if (!number || type < 0 || type > 3) {
        fault = QStringLiteral("Le type de lettre d'appel (paramètre 89) doit valoir de 0 à 3 : aucune lettre.");
        return QString();
    }
    return QString::fromUtf8(calls[type]) + QStringLiteral(" ") + rentletterLetterEnd;
}

QString rentletterFreeTemplate(const RentLetterTemplateInputs& in, QString& fault)
{
    static const char* const folders[] = {"Modèles propriétaires\\", "Modèles locataires\\", "Modèles Tiers\\"};
    if (!RentTemplateNameSafe(in.freeTemplate)) {
        fault = QStringLiteral("Le nom de modèle « %1 » n'est pas accepté : aucune lettre.").arg(in.freeTemplate);
        return QString();
    }
    return QString::fromUtf8(folders[in.kind / 1000 - 1]) + in.freeTemplate.trimmed() + QStringLiteral(".rtf");
}

} // namespace

RentLetterTemplates ChooseRentLetterTemplates(const RentLetterTemplateInputs& in)
{
    RentLetterTemplates t;
    t.detail = QStringLiteral("Relance - Détail.rtf");
    t.proofInsurance = QStringLiteral("Justif Assurance.rtf");
    t.proofUpkeep = QStringLiteral("Justif Entretien.rtf");
    switch (in.kind) {
    case 1:
        t.main = rentletterCallTemplate(in, t.fault);
        break;
    case 2:
        t.main = QStringLiteral("Appel et quittance avec coupon 2 ") + rentletterLetterEnd;
        break;
    case 11:
        if (in.indexQuarter.trimmed().endsWith(u'P', Qt::CaseInsensitive)) {
            t.main = QStringLiteral("Indexation provisoire ") + rentletterLetterEnd;
        } else {
            t.main = QStringLiteral("Appel et indexation ") + rentletterLetterEnd;
            t.ownerNotice = QStringLiteral("Indexation - lettre propriétaire.rtf");
        }
        break;
    case 20:
        t.main = QStringLiteral("Relance1 ") + rentletterLetterEnd;
        break;
    case 21:
        t.main = (in.secondWithThreat ? QStringLiteral("Relance2B ") : QStringLiteral("Relance2 ")) + rentletterLetterEnd;
        t.guarantorNotice = QStringLiteral("Relance - avis caution.rtf");
        break;
    case 22:
        t.main = QStringLiteral("Relance3 ") + rentletterLetterEnd;
        t.guarantorNotice = QStringLiteral("Relance - avis caution2.rtf");
        break;
    case 23:
    case 24:
        t.main = QStringLiteral("Relance3 ") + rentletterLetterEnd;
        t.guarantorNotice = QStringLiteral("Relance - avis caution.rtf");
        break;
    case 30:
        t.main = QStringLiteral("Relance Justif ") + rentletterLetterEnd;
        t.proofInsurance = QStringLiteral("Relance Justif - Assurance.rtf");
        t.proofUpkeep = QStringLiteral("Relance Justif - Entretien.rtf");
        break;
    case 40:
        t.main = QStringLiteral("Régul. charges ") + rentletterLetterEnd;
        t.detail = QStringLiteral("Régul. charges - Détail.rtf");
        break;
    case 41:
        t.main = QStringLiteral("Régul. charges ") + rentletterLetterEnd;
        t.detail = QStringLiteral("Régul. charges - Détail DEB-CRE.rtf");
        break;
    case 60:
        t.main = QStringLiteral("Départ locataire ") + rentletterLetterEnd;
        break;
    case 70:
        t.main = QStringLiteral("Départ locataire - Percepteur.rtf");
        break;
    case 1000:
    case 2000:
    case 3000:
        t.main = rentletterFreeTemplate(in, t.fault);
        break;
    default:
        break;
    }
    if ((in.kind == 1 || in.kind == 2) && in.directDebit && t.main.endsWith(rentletterLetterEnd, Qt::CaseInsensitive))
        t.main = t.main.chopped(rentletterLetterEnd.size()) + QStringLiteral("- prelevement - lettre.rtf");
    return t;
}

} // namespace kvb
