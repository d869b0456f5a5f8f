#include "shell/startup/startupinstance.h"

#include "core/settings/globalsettings.h"
#include "core/settings/programidentity.h"
#include "platform/os/paths/paths.h"
#include "platform/os/paths/programfolders.h"
#include "platform/uiservices/dialogservice.h"
#include "platform/uiservices/keystate.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <memory>

namespace kvb {

namespace {

std::unique_ptr<QLockFile>& startupinstanceLock()
{
    static std::unique_ptr<QLockFile> lock;
    return lock;
}

// The lock is taken once the folder is known; a copy of this user already working on it holds it.
bool startupinstanceHold(const QString& path)
{
    std::unique_ptr<QLockFile>& lock = startupinstanceLock();
    if (lock && lock->fileName() == path)
        return true;
    ReleaseInstanceLock();
    QDir().mkpath(QFileInfo(path).absolutePath());
    auto candidate = std::make_unique<QLockFile>(path);
    // A copy that runs for hours still holds the folder; one that died leaves a lock taken over.
    candidate->setStaleLockTime(0);
    if (!candidate->tryLock(0))
        return false;
    lock = std::move(candidate);
    return true;
}

// The data folder's key: the same folder, whatever path text names it, gives the same key.
QString startupinstanceKey(const QString& dataFolder)
{
    const QString folder = QDir::cleanPath(QDir(platform::MapPath(dataFolder)).absolutePath());
    return QString::fromLatin1(QCryptographicHash::hash(folder.toUtf8(), QCryptographicHash::Sha1).toHex().left(16));
}

} // namespace

QString InstanceLockPath(const QString& dataFolder, const QString& exeName)
{
    return QDir(platform::ProgramFolders::temp()).filePath(exeName.toLower() + QLatin1Char('-') + startupinstanceKey(dataFolder)
                                                           + QStringLiteral(".lock"));
}

QString InstanceWorkFolderName(const QString& dataFolder, const QString& exeName)
{
    const QString name = exeName.toUpper() + QLatin1Char('-') + startupinstanceKey(dataFolder);
    const std::unique_ptr<QLockFile>& lock = startupinstanceLock();
    if (lock && lock->fileName() == InstanceLockPath(dataFolder, exeName))
        return name;
    return name + QLatin1Char('-') + QString::number(QCoreApplication::applicationPid());
}

bool RefuseSecondInstance(const QString& dataFolder)
{
    if (platform::ui::IsShiftDown() || startupinstanceHold(InstanceLockPath(dataFolder, ProgramExeName())))
        return false;
    platform::ui::MsgBox(QStringLiteral("Le programme est déjà ouvert sur ce dossier de données :\r\n%1\r\n\r\n"
                                        "Utilisez la fenêtre déjà ouverte.")
                             .arg(QDir::toNativeSeparators(platform::MapPath(dataFolder))),
                         platform::ui::vbInformation, Settings().ProgramTitle);
    return true;
}

void ReleaseInstanceLock()
{
    startupinstanceLock().reset();
}

} // namespace kvb
