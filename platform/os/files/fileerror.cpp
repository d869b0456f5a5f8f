#include "platform/os/files/fileerror.h"

#include "platform/vb/variant/error.h"

#include <QFileInfo>
#include <cerrno>

namespace platform {

namespace {

int fileErrorCauseSeen(const QString& nativePath, FileAccess access)
{
    const QFileInfo file(nativePath);
    if (file.exists()) {
        if (file.isDir())
            return EISDIR;
        const bool allowed = access == FileAccess::Read ? file.isReadable() : file.isWritable();
        return allowed ? EIO : EACCES;
    }
    const QFileInfo folder(file.absolutePath());
    if (!folder.isDir())
        return ENOTDIR;
    return access == FileAccess::Write && !folder.isWritable() ? EACCES : ENOENT;
}

} // namespace

void RaiseFileError(const QString& nativePath, FileAccess access, int errnoValue)
{
    if (errnoValue == 0)
        errnoValue = fileErrorCauseSeen(nativePath, access);
    switch (errnoValue) {
    case ENOENT:
        // Windows tells a missing file from a missing folder; so do the callers.
        if (QFileInfo(QFileInfo(nativePath).absolutePath()).isDir())
            Raise(err::FileNotFound, QStringLiteral("Fichier introuvable : %1").arg(nativePath));
        [[fallthrough]];
    case ENOTDIR:
        Raise(err::PathNotFound, QStringLiteral("Chemin d'accès introuvable : %1").arg(nativePath));
    case EACCES:
    case EPERM:
    case EROFS:
    case ETXTBSY:
        Raise(err::PermissionDenied, QStringLiteral("Permission refusée : %1").arg(nativePath));
    default:
        Raise(err::PathFileAccess,
              QStringLiteral("Erreur d'accès au chemin ou au fichier : %1").arg(nativePath));
    }
}

} // namespace platform
