#include "rents/letters/templates/restoretemplates.h"

#include "core/files/operations/dirpath.h"
#include "core/files/folders/foldertree.h"
#include "core/files/shippedfiles.h"
#include "platform/os/paths/paths.h"
#include "rents/records/leasetemplates.h"

#include <QDir>
#include <QFileInfo>

namespace kvb {

bool InstallRentLetterFiles(const QString& dataFolder)
{
    const QDir gestion(QDir(dataFolder).filePath(QStringLiteral("Gestion")));
    const bool office = InstallShippedTree(QStringLiteral(":/rents/Gestion"), gestion.path());
    return InstallShippedTree(QStringLiteral(":/rents/Gestion/Modèles loyers"), gestion.filePath(QStringLiteral("Modèles ORI/Modèles loyers")))
           && office;
}

QString RestoreTemplatesQuestion(const QString& code)
{
    const QString overwrites =
        QStringLiteral("Cette opération écrasera la personnalisation antérieure éventuellement apportée à vos modèles.");
    const QString question = QStringLiteral("Voulez-vous vraiment ré-installer les modèles de courriers standards ?");
    // The rent window warns first; the farm-lease window asks first.
    if (code == QLatin1String("PFX"))
        return QStringLiteral("Attention !\r\n\r\n") + overwrites + QStringLiteral("\r\n") + question;
    return question + QStringLiteral("\r\n") + overwrites + QStringLiteral("\r\n\r\nAttention !");
}

QString RestoreTemplatesDone()
{
    return QStringLiteral("Les modèles standards ont été installés avec succès !");
}

RestoreTemplatesResult RestoreModelesORI(const QString& code, const QDateTime& now)
{
    RestoreTemplatesResult result;
    const QString standard = RentLettersFolder() + QStringLiteral("Modèles ORI\\");
    if (QDir(platform::MapPath(standard)).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty()) {
        result.fault = QStringLiteral("Le dossier \"Modèles ORI\" est introuvable !");
        return result;
    }
    const QString folder = code == QLatin1String("PFX") ? QStringLiteral("Modèles loyers") : QStringLiteral("Modèles fermages");
    const QString copy = standard + QStringLiteral("Copie ETUDE-") + code + QStringLiteral(" ")
                         + now.toString(QStringLiteral("dd-MM-yyyy - hh-mm-ss"));
    const QString current = RentLettersFolder() + folder;
    MakeDirPath(copy + QStringLiteral("\\"));
    // The office's own templates are overwritten only once their dated copy is whole.
    if (QFileInfo(platform::MapPath(current)).isDir() && !CopyFolderTree(current, copy, true)) {
        result.fault = QStringLiteral("Les modèles actuels n'ont pas pu être copiés dans « %1 » : aucun modèle n'a été remplacé.")
                           .arg(copy);
        return result;
    }
    if (!CopyFolderTree(standard + folder, current, true)) {
        result.fault = QStringLiteral("Les modèles standards n'ont pas pu être installés depuis « %1 ».").arg(standard + folder);
        return result;
    }
    result.restored = true;
    return result;
}

} // namespace kvb
