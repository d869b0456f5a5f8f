#include "platform/os/paths/programfolders.h"

#include "platform/os/files/fileerror.h"
#include "platform/os/paths/paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <cerrno>
#include <mutex>
#include <shared_mutex>
#include <unistd.h>

namespace platform {

namespace {

struct ProgramFoldersState {
    std::shared_mutex mutex;
    QString program, data, temp, work, windows; // empty: the default
};

ProgramFoldersState& programFoldersState()
{
    static ProgramFoldersState state;
    return state;
}

QString programFolderOrDefault(QString ProgramFoldersState::*folder, QString (*fallback)())
{
    auto& state = programFoldersState();
    {
        std::shared_lock lock(state.mutex);
        if (!(state.*folder).isEmpty())
            return state.*folder;
    }
    return fallback();
}

void setProgramFolder(QString ProgramFoldersState::*folder, const QString& text)
{
    QString native;
    if (!text.isEmpty()) {
        native = MapPath(text, QDir::currentPath());
        while (native.size() > 1 && native.endsWith(QLatin1Char('/')))
            native.chop(1);
    }
    auto& state = programFoldersState();
    std::unique_lock lock(state.mutex);
    state.*folder = native;
}

QString programFoldersDefaultProgram()
{
    return QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QDir::currentPath();
}

QString programFoldersDefaultData()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/kvb");
}

QString programFoldersDefaultTemp()
{
    return QDir::tempPath() + QStringLiteral("/kvb-%1").arg(::getuid());
}

QString programFoldersDefaultWork()
{
    return ProgramFolders::temp() + QStringLiteral("/KVB");
}

QString programFoldersDefaultWindows()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/kvb");
}

} // namespace

QString ProgramFolders::program() { return programFolderOrDefault(&ProgramFoldersState::program, programFoldersDefaultProgram); }
QString ProgramFolders::data() { return programFolderOrDefault(&ProgramFoldersState::data, programFoldersDefaultData); }
QString ProgramFolders::temp() { return programFolderOrDefault(&ProgramFoldersState::temp, programFoldersDefaultTemp); }
QString ProgramFolders::work() { return programFolderOrDefault(&ProgramFoldersState::work, programFoldersDefaultWork); }
QString ProgramFolders::windows() { return programFolderOrDefault(&ProgramFoldersState::windows, programFoldersDefaultWindows); }

void ProgramFolders::setProgram(const QString& folder) { setProgramFolder(&ProgramFoldersState::program, folder); }
void ProgramFolders::setData(const QString& folder) { setProgramFolder(&ProgramFoldersState::data, folder); }
void ProgramFolders::setTemp(const QString& folder) { setProgramFolder(&ProgramFoldersState::temp, folder); }
void ProgramFolders::setWork(const QString& folder) { setProgramFolder(&ProgramFoldersState::work, folder); }
void ProgramFolders::setWindows(const QString& folder) { setProgramFolder(&ProgramFoldersState::windows, folder); }

void ProgramFolders::createSystemFolders()
{
    const QString tempFolder = temp();
    if (!QDir().mkpath(tempFolder))
        RaiseFileError(tempFolder, FileAccess::Write);
    // The default one sits in the machine's shared temporary folder: keep it private like a Windows
    // profile's, and refuse one of that name that another user made first.
    if (tempFolder == programFoldersDefaultTemp()
        && (QFileInfo(tempFolder).ownerId() != ::getuid()
            || !QFile::setPermissions(tempFolder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner)))
        RaiseFileError(tempFolder, FileAccess::Write, EACCES);
    for (const QString& folder : {work(), windows()}) {
        if (!QDir().mkpath(folder))
            RaiseFileError(folder, FileAccess::Write);
    }
}

} // namespace platform
