#include "entry/imports/importfile.h"

#include "platform/os/paths/paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace kvb {

bool RetireImportedFile(const QString& nativePath, const QString& newName, QString& message)
{
    bool done = false;
    if (newName.isEmpty()) {
        done = QFile::remove(nativePath) || !QFileInfo::exists(nativePath);
    } else {
        const QString target = QFileInfo(nativePath).dir().filePath(newName);
        if (QFileInfo::exists(target))
            QFile::remove(target);
        done = QFile::rename(nativePath, target);
    }
    if (!done)
        message = QStringLiteral("Les écritures sont comptabilisées, mais le fichier %1 n'a pas pu être %2 : "
                                 "retirez-le vous-même afin qu'il ne soit pas comptabilisé une seconde fois.")
                      .arg(platform::ToWindowsPath(nativePath),
                           newName.isEmpty() ? QStringLiteral("supprimé") : QStringLiteral("renommé"));
    return done;
}

} // namespace kvb
