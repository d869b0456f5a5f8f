#include "platform/os/ini/inistorage.h"

#include "platform/os/files/fileerror.h"
#include "platform/os/files/filelock.h"
#include "platform/vb/variant/error.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace platform {

namespace {

// Long enough for any other writer's read-change-rename, short enough not to hang the program.
constexpr std::chrono::seconds iniStorageLockWait(10);

// A writer that finds the file replaced under its lock starts again on the new file; only a
// storm of replacements could exhaust this.
constexpr int iniStorageMaxAttempts = 100;

void iniStorageReplace(const QString& nativePath, const QByteArray& bytes)
{
    QSaveFile file(nativePath);
    file.setDirectWriteFallback(true);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        RaiseFileError(nativePath, FileAccess::Write);
}

} // namespace

IniDocument LoadIniDocument(const QString& nativePath, TextEncoding encoding)
{
    QFile file(nativePath);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return IniDocument::parse(DecodeText(file.readAll(), encoding));
}

void UpdateIniDocument(const QString& nativePath, TextEncoding encoding, bool createIfMissing,
                       const std::function<bool(IniDocument&)>& change)
{
    // Renaming over a symbolic link would replace the link, not the file it names.
    const QFileInfo named(nativePath);
    const QString target = named.isSymLink() ? named.symLinkTarget() : nativePath;
    if (!createIfMissing && !QFileInfo::exists(target))
        return;
    for (int attempt = 0; attempt < iniStorageMaxAttempts; ++attempt) {
        SharedFile file(target, createIfMissing ? SharedFile::Creation::CreateIfMissing
                                                : SharedFile::Creation::OpenExisting);
        if (!file.lock(ByteRange::wholeFile(), iniStorageLockWait))
            Raise(err::PermissionDenied,
                  QStringLiteral("Permission refusée : le fichier %1 reste occupé par un autre programme").arg(target));
        if (!file.isStillAt(target))
            continue;
        IniDocument document = IniDocument::parse(DecodeText(file.read(0, file.size()), encoding));
        if (change(document))
            iniStorageReplace(target, EncodeText(document.text(), encoding));
        return;
    }
    Raise(err::PathFileAccess, QStringLiteral("Erreur d'accès au fichier %1 : il change sans cesse").arg(target));
}

} // namespace platform
