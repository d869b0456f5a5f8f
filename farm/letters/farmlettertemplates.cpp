#include "farm/letters/farmlettertemplates.h"

#include "farm/letters/farmleaseletter.h"
#include "platform/os/paths.h"
#include "platform/os/windows1252.h"
#include "print/letters/rtfmerge.h"
#include "rents/letters/rentlettertext.h"
#include "rents/records/leasetemplates.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <utility>

namespace kvb {

namespace {

// The shipped letters: ASCII RTF (accents written \'xx) with the fields the farm letters fill.
#define FARM_RTF_HEAD "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}\\viewkind4\\uc1\\pard\\f0\\fs20 "
#define FARM_RTF_ADDRESS                                                                                              \
    "\\pard\\li5000 [LOC-ADR1]\\par [LOC-ADR2]\\par [LOC-ADR3]\\par [LOC-ADR4]\\par [LOC-ADR5]\\par [LOC-ADR6]\\par " \
    "\\pard\\par "
#define FARM_RTF_LEASE                                                                                               \
    "{\\b Bail n\\'b0 [BAIL-NO]} ([BAIL-TYPE]) [LIB-NINI]\\par Propri\\'e9taire : [BAIL-PROP]\\par "                 \
    "Ech\\'e9ance du [BAIL-ECH] - facturation [PERIODICITE]\\par \\par "
#define FARM_RTF_SIGN "\\par \\pard\\li5000 [SIGNATURE1]\\par [SIGNATURE2]\\par }"

const std::pair<const char*, const char*> farmtemplatesShipped[] = {
    {"Facture.rtf", FARM_RTF_HEAD FARM_RTF_ADDRESS "[LOC-TITRE],\\par \\par {\\b AVIS D'ECHEANCE DE FERMAGE}\\par \\par " FARM_RTF_LEASE
                    "[FACTURE-DETAIL]\\par Nous vous remercions de bien vouloir nous r\\'e9gler la somme de {\\b [FAC-SLD] [DEV1]}.\\par "
                    FARM_RTF_SIGN},
    {"Facture avec coupon.rtf",
     FARM_RTF_HEAD FARM_RTF_ADDRESS "[LOC-TITRE],\\par \\par {\\b AVIS D'ECHEANCE DE FERMAGE}\\par \\par " FARM_RTF_LEASE
     "[FACTURE-DETAIL]\\par Nous vous remercions de bien vouloir nous r\\'e9gler la somme de {\\b [FAC-SLD] [DEV1]}.\\par "
     "\\par - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - -\\par "
     "{\\b COUPON A JOINDRE A VOTRE REGLEMENT}\\par [BAIL-LOC] - bail n\\'b0 [BAIL-NO] - \\'e9ch\\'e9ance du [BAIL-ECH]\\par "
     "Montant : [FAC-SLD] [DEV1] ([FAC-SLD2] [DEV2])\\par }"},
    {"Facture et conversion.rtf",
     FARM_RTF_HEAD FARM_RTF_ADDRESS "[LOC-TITRE],\\par \\par {\\b AVIS D'ECHEANCE DE FERMAGE}\\par \\par " FARM_RTF_LEASE
     "Le fermage en denr\\'e9es de ce bail est converti en monnaie \\'e0 compter de cette \\'e9ch\\'e9ance, "
     "d'apr\\'e8s les derniers cours connus.\\par \\par [FACTURE-DETAIL]\\par "
     "Nous vous remercions de bien vouloir nous r\\'e9gler la somme de {\\b [FAC-SLD] [DEV1]}.\\par " FARM_RTF_SIGN},
    {"FactureRecap.rtf", FARM_RTF_HEAD FARM_RTF_ADDRESS "[LOC-TITRE],\\par \\par {\\b RECAPITULATIF DE VOS FERMAGES}\\par "
                         "Ech\\'e9ance du [BAIL-ECH]\\par \\par [FACTURE-DETAIL]\\par "
                         "{\\b Total \\'e0 r\\'e9gler : [FAC-TOT-LOC] [DEV1]}\\par " FARM_RTF_SIGN},
    {"Taxes foncières.rtf",
     FARM_RTF_HEAD FARM_RTF_ADDRESS "[LOC-TITRE],\\par \\par {\\b DETAIL DES TAXES FONCIERES}\\par \\par " FARM_RTF_LEASE
     "[TAXE-DETAIL]\\par {\\b Total des taxes fonci\\'e8res \\'e0 votre charge : [TAXE-TOT] [DEV1]}\\par " FARM_RTF_SIGN},
    {"Facture - Détail.rtf",
     FARM_RTF_HEAD "\\trowd \\cellx4500\\cellx6000\\cellx7500\\cellx9000 [FAC-LIB]\\cell [FAC-QT]\\cell [FAC-PRIX]\\cell "
                   "[FAC-MT]\\cell \\row \\pard {\\b TOTAL : [FAC-TOT] [DEV1]}\\par {\\b SOLDE A REGLER : [FAC-SLD] [DEV1]}\\par }"},
    {"Facture - Détail - Prov.rtf",
     FARM_RTF_HEAD "\\trowd \\cellx4500\\cellx6000\\cellx7500\\cellx9000 [FAC-LIB]\\cell [FAC-QT]\\cell [FAC-PRIX]\\cell "
                   "[FAC-MT]\\cell \\row \\pard {\\b TOTAL : [FAC-TOT] [DEV1]}\\par [FAC-LPROV] : [FAC-PROV] [DEV1]\\par "
                   "{\\b SOLDE A REGLER : [FAC-SLD] [DEV1]}\\par }"},
    {"FactureRecap - Détail.rtf",
     FARM_RTF_HEAD "{\\b Bail n\\'b0 [BAIL-NO] - [BAIL-PROP]}\\par \\trowd \\cellx4500\\cellx6000\\cellx7500\\cellx9000 [FAC-LIB]\\cell "
                   "[FAC-QT]\\cell [FAC-PRIX]\\cell [FAC-MT]\\cell \\row \\pard Solde du bail : [FAC-SLD] [DEV1]\\par \\par }"},
    {"Taxes foncières - Détail.rtf",
     FARM_RTF_HEAD "{\\b Commune de [DET-COMMUNE]} - revenu cadastral [DET-REVCAD]\\par "
                   "\\trowd \\cellx4500\\cellx6000\\cellx7500\\cellx9000 [DET-LIB]\\cell [DET-IMP]\\cell [DET-PROP]\\cell [DET-LOC]\\cell "
                   "\\row \\pard Total : [DET-TIMP] - propri\\'e9taire [DET-TPRO] - locataire [DET-TOT]\\par \\par }"},
    {"Relevé prop. - Lettre.rtf",
     FARM_RTF_HEAD "\\pard\\li5000 [ADR1]\\par [ADR2]\\par [ADR3]\\par [ADR4]\\par [ADR5]\\par [ADR6]\\par \\pard\\par "
                   "[TITRE],\\par \\par {\\b RELEVE DE FACTURATION DES FERMAGES}\\par Compte [PROP-CPT] - \\'e9ch\\'e9ance du "
                   "[FACT-ECH]\\par \\par [RELEVE-DETAIL]\\par {\\b Total : [REL-TOT] [DEV1]}\\par " FARM_RTF_SIGN},
    {"Relevé loc. - Lettre.rtf",
     FARM_RTF_HEAD "\\pard\\li5000 [ADR1]\\par [ADR2]\\par [ADR3]\\par [ADR4]\\par [ADR5]\\par [ADR6]\\par \\pard\\par "
                   "[TITRE],\\par \\par {\\b RELEVE DE FACTURATION DES FERMAGES}\\par Compte [LOC-CPT] - \\'e9ch\\'e9ance du "
                   "[FACT-ECH]\\par \\par [RELEVE-DETAIL]\\par {\\b Total : [REL-TOT] [DEV1]}\\par " FARM_RTF_SIGN},
    {"Relevé Facturation.rtf",
     FARM_RTF_HEAD "{\\b DETAIL DE LA FACTURATION}\\par Compte [CPT] - \\'e9ch\\'e9ance du [FACT-ECH]\\par \\par "
                   "[FACTURATION-DETAIL]\\par }"},
    {"Relevé - Détail.rtf",
     FARM_RTF_HEAD "\\trowd \\cellx2500\\cellx3500\\cellx4500\\cellx5500\\cellx6500\\cellx7500\\cellx8500\\cellx9500\\cellx10500 "
                   "[REL-BAIL]\\cell [REL-FERM]\\cell [REL-HAB]\\cell [REL-REM]\\cell [REL-ASS]\\cell [REL-TAXE]\\cell "
                   "[REL-HONO]\\cell [REL-ACC]\\cell [REL-SLD]\\cell \\row \\pard\\par }"},
    {"Relevé Facturation - Détail.rtf",
     FARM_RTF_HEAD "{\\b Bail n\\'b0 [BAIL]}\\par \\trowd \\cellx3500\\cellx4500\\cellx5500\\cellx6500\\cellx7500\\cellx8500"
                   "\\cellx9500 [FAC-LIB]\\cell [FAC-QT]\\cell [FAC-PRIX]\\cell [FAC-MT]\\cell [FAC-REM]\\cell [FAC-ASS]\\cell "
                   "[FAC-TAX]\\cell \\row \\pard Total : [FAC-TOT] [DEV1]\\par \\par }"},
};

#undef FARM_RTF_HEAD
#undef FARM_RTF_ADDRESS
#undef FARM_RTF_LEASE
#undef FARM_RTF_SIGN

} // namespace

QString FarmTemplatesSubfolder()
{
    return QStringLiteral("Modèles fermages\\");
}

QStringList FarmShippedTemplateNames()
{
    QStringList names;
    for (const auto& [name, text] : farmtemplatesShipped)
        names << QString::fromUtf8(name);
    return names;
}

QString InstallFarmLetterTemplates()
{
    const QDir gestion(platform::MapPath(RentLettersFolder()));
    const QString folderName = FarmTemplatesSubfolder().chopped(1);
    QString target = platform::MapPath(RentLettersFolder() + FarmTemplatesSubfolder());
    for (const QString& entry : gestion.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (entry.compare(folderName, Qt::CaseInsensitive) == 0)
            target = gestion.filePath(entry);
    }
    QDir().mkpath(target);
    // One listing of the folder for every name, whatever their case.
    QStringList present = QDir(target).entryList(QDir::Files);
    for (QString& name : present)
        name = name.toLower();
    for (const auto& [name, text] : farmtemplatesShipped) {
        const QString file = QString::fromUtf8(name);
        if (present.contains(file.toLower()))
            continue;
        QFile out(QDir(target).filePath(file));
        if (!out.open(QIODevice::NewOnly) || out.write(text) != qint64(qstrlen(text)))
            return QStringLiteral("Le modèle « %1 » n'a pas pu être écrit.").arg(file);
    }
    return {};
}

FarmLetterTemplateChoice ChooseFarmLetterTemplates(int mode, const QString& templateName, bool conversion, bool coupon,
                                                   bool group, bool provision)
{
    FarmLetterTemplateChoice choice;
    choice.detail = provision ? QStringLiteral("Facture - Détail - Prov.rtf") : QStringLiteral("Facture - Détail.rtf");
    switch (mode) {
    case FarmLetterInvoice:
    case FarmLetterInvoiceWithTax:
        choice.main = conversion ? QStringLiteral("Facture et conversion.rtf")
                      : coupon   ? QStringLiteral("Facture avec coupon.rtf")
                                 : QStringLiteral("Facture.rtf");
        break;
    case FarmLetterLandTax:
        choice.main = QStringLiteral("Taxes foncières.rtf");
        break;
    case FarmLetterOwner:
        choice.main = QStringLiteral("Modèles propriétaires\\") + templateName + QStringLiteral(".rtf");
        break;
    case FarmLetterTenant:
        choice.main = QStringLiteral("Modèles locataires\\") + templateName + QStringLiteral(".rtf");
        break;
    case FarmLetterThirdParty:
        choice.main = QStringLiteral("Modèles Tiers\\") + templateName + QStringLiteral(".rtf");
        break;
    default:
        break;
    }
    if (group) {
        choice.main = QStringLiteral("FactureRecap.rtf");
        choice.detail = QStringLiteral("FactureRecap - Détail.rtf");
    }
    return choice;
}

QString FindFarmTemplate(const QString& relative, QString& fault)
{
    if (!fault.isEmpty())
        return {};
    const QString path = FindFileNoCase(platform::MapPath(RentLettersFolder()), relative);
    if (path.isEmpty()) {
        fault = QStringLiteral("Le modèle « %1 » est introuvable.").arg(relative.section(u'\\', -1));
        return {};
    }
    fault = RtfTemplateFault(path);
    return fault.isEmpty() ? path : QString();
}

QString WriteCombinedFarmTemplate(const QString& firstPath, const QString& secondPath, const QString& target)
{
    QString firstProlog;
    QString firstBody;
    QString secondProlog;
    QString secondBody;
    if (!SplitRtfFile(secondPath, secondProlog, secondBody) || !SplitRtfFile(firstPath, firstProlog, firstBody))
        return {};
    QFile out(target);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return {};
    out.write(platform::EncodeWindows1252(firstProlog + TrimRtfTail(firstBody) + QStringLiteral("}\\page ") + secondBody));
    return target;
}

} // namespace kvb
