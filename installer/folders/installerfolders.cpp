#include "installer/folders/installerfolders.h"

#include "core/files/operations/dirpath.h"
#include "core/files/operations/filecopy.h"
#include "core/files/operations/filedelete.h"
#include "core/files/operations/filetext.h"
#include "core/files/folders/folderentries.h"
#include "platform/os/paths/paths.h"
#include "platform/os/paths/pathtext.h"
#include "platform/vb/variant/error.h"

#include <QDir>
#include <QFile>
#include <utility>
#include <vector>

namespace kvb {

namespace {

struct InstallerfoldersListing {
    QStringList files;
    QStringList folders;
};

// What a Windows listing of normal files shows: hidden entries stay out.
InstallerfoldersListing installerfoldersList(const QString& folder)
{
    InstallerfoldersListing listing;
    for (const FolderEntry& entry : MatchingFolderEntries(platform::MapPath(folder), QStringLiteral("*.*"))) {
        if (entry.name.startsWith(QLatin1Char('.')))
            continue;
        (entry.isFolder ? listing.folders : listing.files).append(entry.name);
    }
    return listing;
}

void installerfoldersShow(const CopyProgress& progress, const QString& file)
{
    if (progress)
        progress(file);
}

// A file is copied when it is to be copied at all (copyOver: unless read-only; else only when
// missing); the sub-folders follow, at most maxFolders of them.
void installerfoldersCopy(const QString& source, const QString& target, const CopyProgress& progress, bool copyOver,
                          int maxFolders)
{
    const InstallerfoldersListing listing = installerfoldersList(source);
    if (!listing.files.isEmpty())
        MakeDirPath(target + QLatin1Char('\\'));
    for (const QString& name : listing.files) {
        const QString from = source + QLatin1Char('\\') + name;
        const QString to = target + QLatin1Char('\\') + name;
        const bool exists = ExistsFile(to);
        if (exists && (!copyOver || IsReadOnlyFile(to)))
            continue;
        installerfoldersShow(progress, from);
        CopyFileWhole(from, to);
        MarkProgramFile(to);
        installerfoldersShow(progress, QString());
    }
    if (listing.folders.size() > maxFolders)
        platform::Raise(platform::err::SubscriptOutOfRange, QStringLiteral("L'indice n'appartient pas à la sélection."));
    std::vector<std::pair<QString, QString>> pairs;
    for (const QString& name : listing.folders)
        pairs.emplace_back(source + QLatin1Char('\\') + name, target + QLatin1Char('\\') + name);
    for (const auto& [from, to] : pairs) {
        MakeDirPath(to);
        installerfoldersCopy(from, to, progress, copyOver, maxFolders);
    }
}

} // namespace

void MyDirCopy(const QString& source, const QString& target, const CopyProgress& progress)
{
    installerfoldersCopy(source, target, progress, true, 500);
}

void MyDirCopyNewFile(const QString& source, const QString& target, const CopyProgress& progress)
{
    installerfoldersCopy(source, target, progress, false, 100);
}

void MyDirDel(const QString& folder)
{
    const QString native = platform::MapPath(folder);
    if (!QDir(native).exists())
        platform::Raise(platform::err::PathNotFound, QStringLiteral("Chemin d'accès introuvable"));
    const InstallerfoldersListing listing = installerfoldersList(folder);
    for (const QString& name : listing.files) {
        const QString file = folder + QLatin1Char('\\') + name;
        const QString nativeFile = platform::MapPath(file);
        QFile::setPermissions(nativeFile, QFile::permissions(nativeFile) | QFile::WriteOwner);
        KillFile(file);
    }
    for (const QString& name : listing.folders)
        MyDirDel(folder + QLatin1Char('\\') + name);
    if (!QDir().rmdir(native))
        platform::Raise(platform::err::PathFileAccess, QStringLiteral("Erreur d'accès au chemin ou au fichier"));
}

QStringList ListedFiles(const QString& folder)
{
    return installerfoldersList(folder).files;
}

void RemoveUnzipFolder(const QString& folder)
{
    try {
        MyDirDel(folder);
    } catch (const platform::Error&) {
        try {
            DeleteFolderTree(folder);
        } catch (const platform::Error&) {
            // Nothing left to remove, or nothing that can be.
        }
    }
}

void MarkProgramFile(const QString& path)
{
    if (!path.endsWith(QLatin1String(".EXE"), Qt::CaseInsensitive))
        return;
    const QString native = platform::MapPath(path);
    QFile::setPermissions(native, QFile::permissions(native) | QFile::ExeOwner | QFile::ExeUser | QFile::ExeGroup
                                      | QFile::ExeOther);
}

QString InstallerFolderOf(const QString& executablePath)
{
    return platform::WithTrailingBackslash(platform::FolderOfPath(executablePath));
}

} // namespace kvb
