#include "shell/repair/startuprepair.h"

#include "core/files/operations/filecopy.h"
#include "platform/db/files/compact.h"
#include "platform/db/files/integrity.h"
#include "platform/os/paths/pathtext.h"
#include "platform/vb/variant/error.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace kvb {

QString StartupRepairCaption(const QString& exeName)
{
    return QStringLiteral("Utilitaires de démarrage de ") + exeName.toUpper() + QStringLiteral(".EXE");
}

bool StartupRepairConsultationBuild(const QString& exeName)
{
    return exeName.toUpper() == QLatin1String("KVBC");
}

QStringList StartupRepairFiles(const QString& nativeFolder)
{
    QDir folder(nativeFolder);
    QStringList files = folder.entryList({QStringLiteral("*.mdb")}, QDir::Files, QDir::Name | QDir::IgnoreCase);
    return files;
}

int StartupRepairPreferredFile(const QStringList& files)
{
    for (int i = 0; i < files.size(); ++i) {
        if (files.at(i).compare(QLatin1String("KVB.MDB"), Qt::CaseInsensitive) == 0)
            return i;
    }
    return files.isEmpty() ? -1 : 0;
}

namespace {

QString startuprepairEngineError(const platform::Error& error)
{
    return error.description().isEmpty() ? QStringLiteral("Erreur ") + QString::number(error.number())
                                         : error.description();
}

// The file is put aside, not deleted, until the compacted copy has taken its name.
void startuprepairCompact(const QString& file)
{
    const QString scratch = QFileInfo(file).dir().filePath(QStringLiteral("db1.mdb"));
    QFile::remove(scratch);
    try {
        platform::db::CompactDatabase(file, scratch);
    } catch (const platform::Error&) {
        QFile::remove(scratch);
        throw;
    }
    const QString previous = file + QStringLiteral(".avant-compactage");
    QFile::remove(previous);
    if (!QFile::rename(file, previous)) {
        QFile::remove(scratch);
        throw platform::Error(platform::err::PermissionDenied, QStringLiteral("Permission refusée"));
    }
    if (!QFile::rename(scratch, file)) {
        QFile::rename(previous, file);
        throw platform::Error(platform::err::PathFileAccess, QStringLiteral("Erreur d'accès au chemin/fichier"));
    }
    QFile::remove(previous);
}

} // namespace

StartupRepairOutcome RunStartupRepairTool(const QString& nativeFile, StartupRepairTool tool)
{
    try {
        if (tool != StartupRepairTool::Repair)
            startuprepairCompact(nativeFile);
        if (tool != StartupRepairTool::Compact) {
            const platform::db::IntegrityReport report = platform::db::RepairDatabase(nativeFile);
            if (!report.ok)
                return {false, report.problems.join(QStringLiteral("\r\n"))};
        }
    } catch (const platform::Error& error) {
        return {false, startuprepairEngineError(error)};
    }
    switch (tool) {
    case StartupRepairTool::Compact: return {true, QStringLiteral("Le compactage est terminé !")};
    case StartupRepairTool::Repair: return {true, QStringLiteral("La réparation est terminé !")};
    case StartupRepairTool::Both: break;
    }
    return {true, QStringLiteral("Le compactage et la réparation sont terminés !")};
}

QString StartupRebuildOutcome(const QString& blockingErrorText)
{
    if (blockingErrorText.isEmpty())
        return QStringLiteral("La reconstruction est terminée !");
    if (blockingErrorText.contains(QLatin1String("Impossible")))
        return QStringLiteral("La reconstruction a échoué, ceci bloquant la comptabilité !");
    return QStringLiteral("La reconstruction est terminée, mais a produit des erreurs bloquant la comptabilité !");
}

QString PreUpdateCopyPath(const QString& dataFolder, const QString& fileName)
{
    return platform::WithoutTrailingBackslash(dataFolder) + QStringLiteral("-SAV\\Copie de KVB\\") + fileName;
}

QString PreUpdateCopyQuestion(const QString& target, const QString& copy, const QDateTime& copyTime)
{
    return QStringLiteral("Voulez-vous vraiment remplacer '") + target + QStringLiteral("' par '") + copy
           + QStringLiteral("' datant du ") + copyTime.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")) + QStringLiteral(" ?");
}

bool RestorePreUpdateCopy(const QString& nativeCopy, const QString& nativeTarget)
{
    // Written whole beside the target first, so that a failed copy leaves the target whole; the
    // journal of the file replaced does not stay beside the copy.
    try {
        CopyFileWhole(nativeCopy, nativeTarget);
    } catch (const platform::Error&) {
        return false;
    }
    return true;
}

QString ComponentFolderToolPath(const QString& dataFolder)
{
    return platform::WithTrailingBackslash(dataFolder) + QStringLiteral("Anx\\DLL config.exe");
}

QString ComponentFolderToolArgument(const QString& programFolder, const QString& exeName, const QString& programIni)
{
    return platform::WithoutTrailingBackslash(programFolder) + QStringLiteral("\\") + exeName.toUpper()
           + QStringLiteral(".EXE|") + programIni;
}

} // namespace kvb
