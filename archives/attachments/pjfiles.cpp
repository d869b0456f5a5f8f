#include "archives/attachments/pjfiles.h"

#include "archives/attachments/pjlinks.h"
#include "core/settings/officefolders.h"
#include "platform/os/paths/paths.h"

#include <QDir>
#include <QFileInfo>

namespace kvb {

QString PJRootFolder()
{
    const QString components = OfficeFolders().Components;
    QString root = platform::MapPath(components.isEmpty() ? QStringLiteral("Components\\") : components);
    if (!root.endsWith(u'/'))
        root += u'/';
    return root;
}

QString PJFolder(const QString& num)
{
    return PJRootFolder() + num.trimmed() + u'/';
}

QStringList PJFiles(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::NoDotAndDotDot, QDir::Unsorted);
}

bool PJExist(const QString& num, bool linked, bool inArchive)
{
    const QString trimmed = num.trimmed();
    if (trimmed.isEmpty() || trimmed == QLatin1String("0"))
        return false;
    const QFileInfo folder(PJFolder(trimmed));
    if (folder.exists() && (!folder.isDir() || !folder.isReadable()))
        return true;
    if (!PJFiles(folder.filePath()).isEmpty())
        return true;
    return linked && PJExist_ComptesLies(trimmed, inArchive);
}

bool PJExist_ComptesLies(const QString& num, bool inArchive)
{
    const PJLinkedAccounts links = LoadPJLinkedAccounts(num.trimmed(), inArchive, true);
    for (const QList<PJAccount>* list : {&links.current, &links.archive}) {
        for (const PJAccount& account : *list) {
            if (PJExist(QString::number(account.num), false))
                return true;
        }
    }
    return false;
}

QString PartieNomFichier(const QString& name, bool wantExtension)
{
    const qsizetype dot = name.lastIndexOf(u'.');
    if (wantExtension)
        return dot < 0 ? QString() : name.mid(dot);
    return dot < 0 ? name : name.left(dot);
}

} // namespace kvb
