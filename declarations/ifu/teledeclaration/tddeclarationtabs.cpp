#include "declarations/ifu/teledeclaration/tddeclarationtabs.h"

#include "core/ini/inikeys.h"
#include "core/settings/officefolders.h"
#include "entry/levies/ifuvintage.h"
#include "platform/os/paths/paths.h"
#include "platform/vb/variant/conversions.h"

#include <QDir>

namespace kvb {

namespace {

bool tdtabsDirective(const QString& kind)
{
    return kind == QLatin1String("TD-DE");
}

const QString tdtabsFrenchOnly = QStringLiteral("Concerne uniquement les personnes physiques résidentes dans un pays de la zone "
                                                "'Directive épargne'.");
const QString tdtabsDeadline = QStringLiteral("Ce fichier doit être déposé sur le site internet des impôts avant le 15 février.");
const QString tdtabsPaperOpening = QStringLiteral("Déclarations annuelles à envoyer, sous format papier, aux impôts avant le 15 "
                                                  "février, concernant les sommes prélevées par l'étude au cours de l'année précédente.");

} // namespace

QString IfuDataTxt()
{
    QDir().mkpath(platform::MapPath(OfficeFolders().Ifu));
    return OfficeFolders().Ifu + QStringLiteral("IFU_DATA.TXT");
}

QString TdKindOfTab(bool directive)
{
    return directive ? QStringLiteral("TD-DE") : QStringLiteral("TD-RCM");
}

QString TdNatureCode(const QString& kind)
{
    const int code = ReadIniKeyNumber(QStringLiteral("TELEDEPOT"), tdtabsDirective(kind) ? QStringLiteral("TYPE2561Q") : QStringLiteral("TYPE2561"),
                                      QStringLiteral("1"), IfuVintageFile());
    return QString::number(code);
}

void WriteTdBeneficiaryCount(const QString& kind, const QString& year, int rows)
{
    const bool directive = tdtabsDirective(kind);
    const double count = directive ? rows - 2 : (rows - 2) / 2.0;
    WriteIniKey(QStringLiteral("RCM") + year, directive ? QStringLiteral("2561Q-NBENEF") : QStringLiteral("2561-NBENEF"),
                platform::CStr(platform::Variant(count)), IfuDataTxt());
}

TdButtonCaptions TdCaptions(const QString& kind, int vintage2561)
{
    if (tdtabsDirective(kind))
        return {QStringLiteral("Déclarations '2561-QUATER'..."), QStringLiteral("Notice DGI 'TD-DE'..."),
                QStringLiteral("Télédéclaration 'TD-DE'..."), false};
    return {vintage2561 >= 2017 ? QStringLiteral("Edition préparatoire et de contrôle 'TD-RCM'...") : QStringLiteral("Déclarations '2561'..."),
            QStringLiteral("Notice DGI 'TD-RCM'..."), QStringLiteral("Télédéclaration 'TD-RCM'..."), true};
}

TdTip TdFormsTip(const QString& kind, int vintage2561)
{
    if (tdtabsDirective(kind))
        return {QStringLiteral("Déclarations annuelles 2561-QUATER"),
                tdtabsPaperOpening + QStringLiteral("\r\n") + tdtabsFrenchOnly + QStringLiteral("\r\nUne page par bénéficiaire.")};
    if (vintage2561 >= 2017)
        return {QStringLiteral("Déclaration TD-RCM"),
                QStringLiteral("A compter du 01/01/2018, seule la déclaration dématérialisée (TD_RCM) est acceptée par la DGI. La "
                               "version papier est donc ramenée à une édition préparatoire et de contrôle de la TD-RCM, et ne doit "
                               "en aucun cas être envoyée aux impôts.")};
    return {QStringLiteral("Déclarations annuelles 2561"),
            tdtabsPaperOpening
                + QStringLiteral("\r\nConcerne l 'ensemble des bénéficiaires, résidents ou non en France.\r\nUne page par bénéficiaire.")};
}

TdTip TdFileTip(const QString& kind, int vintage2561, const QString& caption)
{
    if (tdtabsDirective(kind))
        return {caption, QStringLiteral("Génération du fichier informatisé contenant l'ensemble des déclarations 2561-Quater, "
                                        "relatives aux sommes prélevées par l'étude au cours de l'année précédente.\r\n")
                             + tdtabsFrenchOnly + QStringLiteral("\r\n") + tdtabsDeadline
                             + QStringLiteral("\r\nLe dépôt de ce fichier remplace l'envoi de la déclaration papier 2561-Quater.")};
    const QString opening = QStringLiteral("Génération du fichier informatisé contenant l'ensemble des déclarations 2561, relatives "
                                           "aux sommes prélevées par l'étude au cours de l'année précédente.\r\n")
                            + tdtabsDeadline;
    if (vintage2561 >= 2017)
        return {caption, opening + QStringLiteral("\r\n\r\nVoir Notice 'Télédéclaration' de ce volet.")};
    return {caption, opening + QStringLiteral("\r\nLe dépôt de ce fichier remplace l'envoi de la déclaration papier 2561.")};
}

TdTip TdLettersTip()
{
    return {QStringLiteral("Déclarations annuelles 2561-TER"),
            QStringLiteral("Déclaration annuelle à envoyer, sous format papier, à chaque Bénéficiaire avant le 15 février, concernant "
                           "les sommes prélevées par l'étude au cours de l'année précédente.\r\nConcerne l 'ensemble des "
                           "bénéficiaires, résidents ou non en France.\r\nUne page par bénéficiaire.")};
}

TdTip TdMonthlyTip(bool online)
{
    const QString title = QStringLiteral("Déclaration 2777 :");
    if (online)
        return {title, QStringLiteral("A compter du 1er janvier 2018, le dépôt papier de la déclaration mensuelle 2777 à la recette des "
                                      "non-résidents, relative aux sommes prélevées par l'étude sur le mois M-1 n'est plus autorisé. Son "
                                      "règlement par virement EDI reste inchangé, seule la télédéclaration est à faire sur le site "
                                      "www.impots.gouv.fr.\r\nA noter: le paiement se fera désormais au SIE rattaché à l'étude.\r\n\r\n"
                                      "Voir Notice 'Télédéclaration' de ce volet.")};
    return {title, QStringLiteral("Déclaration papier à envoyer à la Recette des non-résidents tous les mois avant le 15, concernant les "
                                  "sommes prélevées par l'étude sur le mois M-1. Doit être accompagnée du règlement par virement (accès "
                                  "par le menu 'Saisie - Ecrit. Autom. - Règlement mensuel des prélèvements sur intérêts').\r\n\r\n"
                                  "NB : Le bureau GF-2A de la DGFIP ainsi que la Recette des non-résidents nous ont confirmé par écrit "
                                  "que la déclaration simplifiée 2777-D (prévue pour être transmise au SIE de l'étude) ne doit  pas être "
                                  "utilisée pour la déclaration des intérêts versés par les notaires à leurs clients. Les prélèvements "
                                  "forfaitaires et sociaux doivent être déclarés par la déclaration n° 2777, à transmettre à la Recette "
                                  "des non-résidents.")};
}

} // namespace kvb
