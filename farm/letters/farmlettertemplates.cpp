/*
 * Puts the shipped farm letter templates on disk, picks the ones a letter needs and turns their
 * names into paths. InstallFarmLetterTemplates maps the management folder and passes it to
 * InstallFarmLetterFiles, which handles the office's folder and the standard copy.
 * ChooseFarmLetterTemplates gives bare names, while FindFarmTemplate searches from the management
 * folder, so FarmTemplatesSubfolder() has to go in front of a chosen name. Lookups share one fault
 * string, which a caller can test once after the last of them.
 */
#include "farm/letters/farmlettertemplates.h"

#include "farm/letters/farmleaseletter.h"
#include "core/files/shippedfiles.h"
#include "platform/os/paths/paths.h"
#include "platform/os/encodings/windows1252.h"
#include "print/letters/rtf/rtfmerge.h"
#include "rents/letters/lease/rentlettertext.h"
#include "rents/records/leasetemplates.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace kvb {

namespace {

const QString farmtemplatesShipped = QStringLiteral(":/farm/Gestion/Modèles fermages/");

// The folder of that name whatever its case: an office's folder may be spelled otherwise.
QString farmtemplatesFolder(const QString& gestion, const QString& name)
{
    for (const QString& entry : QDir(gestion).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return QDir(gestion).filePath(entry);
    }
    // No folder matches in any case, so the name is used as given.
    return QDir(gestion).filePath(name);
}

} // namespace

QString FarmTemplatesSubfolder()
{
    return QStringLiteral("Modèles fermages\\");
}

QStringList FarmShippedTemplateNames()
{
    QStringList names;
    for (QDirIterator it(farmtemplatesShipped, QDir::Files, QDirIterator::Subdirectories); it.hasNext();)
        names << QDir(farmtemplatesShipped).relativeFilePath(it.next());
    return names;
}

bool InstallFarmLetterFiles(const QString& gestionFolder)
{
    // The subfolder name ends in a backslash, which has to go before the name is compared with
    // folder entries.
    const QString folderName = FarmTemplatesSubfolder().chopped(1);
    const QString standard = QDir(gestionFolder).filePath(QStringLiteral("Modèles ORI"));
    const bool office = InstallShippedTree(farmtemplatesShipped, farmtemplatesFolder(gestionFolder, folderName));
    // The second install stands before the && so that it runs even when the first one failed.
    return InstallShippedTree(farmtemplatesShipped, QDir(standard).filePath(folderName)) && office;
}

QString InstallFarmLetterTemplates()
{
    if (!InstallFarmLetterFiles(platform::MapPath(RentLettersFolder())))
        return QStringLiteral("Les modèles de « %1 » n'ont pas pu être écrits.").arg(FarmTemplatesSubfolder().chopped(1));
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
        // A conversion wins over a coupon when both are set.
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
    // A group letter overrides whatever the mode chose, so conversion, coupon, provision and
    // templateName have no effect on it.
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
        // The message names the last component alone: "Modèles fermages\Facture.rtf" is reported
        // as "Facture.rtf".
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
    // Both templates are read before the target is opened, so an unreadable one leaves an existing
    // target as it was.
    if (!SplitRtfFile(secondPath, secondProlog, secondBody) || !SplitRtfFile(firstPath, firstProlog, firstBody))
        return {};
    QFile out(target);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return {};
    // The second prolog is dropped, so the second body is read under the first template's prolog.
    out.write(platform::EncodeWindows1252(firstProlog + TrimRtfTail(firstBody) + QStringLiteral("}\\page ") + secondBody));
    return target;
}

} // namespace kvb
