#include "platform/os/paths/paths.h"

#include "platform/os/paths/drivenetwork.h"
#include "platform/os/paths/programfolders.h"
#include "platform/vb/variant/error.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QSysInfo>
#include <map>
#include <mutex>
#include <shared_mutex>

namespace platform {

namespace {

struct PathsState {
    std::shared_mutex mutex;
    std::map<QString, QString> driveFolders; // "C:" or "\\SERVER\SHARE" -> native folder
    QString drivesRoot;                       // empty: the default
};

PathsState& pathsState()
{
    static PathsState state;
    return state;
}

bool pathsIsSeparator(QChar c)
{
    return c == QLatin1Char('\\') || c == QLatin1Char('/');
}

bool pathsIsDriveLetter(QChar c)
{
    return (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) || (c >= QLatin1Char('a') && c <= QLatin1Char('z'));
}

bool pathsHasDrive(QStringView text)
{
    return text.size() >= 2 && pathsIsDriveLetter(text[0]) && text[1] == QLatin1Char(':');
}

bool pathsIsShare(QStringView text)
{
    return text.startsWith(QLatin1String("\\\\"));
}

QString pathsCleanNative(const QString& folder)
{
    return QDir::cleanPath(QDir::current().absoluteFilePath(folder));
}

bool pathsIsWithin(const QString& path, const QString& folder)
{
    return folder == QLatin1String("/") || path == folder
        || (path.startsWith(folder) && path.at(folder.size()) == QLatin1Char('/'));
}

// Appends the components of text to parts; ".." takes one back, never below floor.
void pathsAppendParts(QStringView text, QStringList& parts, qsizetype floor)
{
    qsizetype start = 0;
    for (qsizetype i = 0; i <= text.size(); ++i) {
        if (i < text.size() && !pathsIsSeparator(text[i]))
            continue;
        const QStringView part = text.mid(start, i - start);
        start = i + 1;
        if (part.isEmpty() || part == QLatin1String("."))
            continue;
        if (part == QLatin1String("..")) {
            if (parts.size() > floor)
                parts.removeLast();
            continue;
        }
        parts.append(part.toString());
    }
}

QString pathsDriveKey(const QString& drive)
{
    const QString text = drive.trimmed();
    if ((text.size() == 1 && pathsIsDriveLetter(text[0])) || (text.size() == 2 && pathsHasDrive(text)))
        return text.left(1).toUpper() + QLatin1Char(':');
    if (pathsIsShare(text)) {
        QStringList parts;
        pathsAppendParts(QStringView(text).mid(2), parts, 0);
        if (parts.size() == 2)
            return (QLatin1String("\\\\") + parts[0] + QLatin1Char('\\') + parts[1]).toUpper();
    }
    Raise(err::InvalidProcedureCall, QStringLiteral("Lecteur invalide : %1").arg(drive));
}

QString pathsDrivesRootLocked(const PathsState& state)
{
    if (!state.drivesRoot.isEmpty())
        return state.drivesRoot;
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/kvb/drives");
}

// Where a walk starts, and the components below it; ".." never goes above floor.
struct PathsStart {
    QString root;
    QStringList parts;
    qsizetype floor = 0;
};

// A drive or share path: its own folder when set, else a folder under the drives root.
PathsStart pathsDriveStart(const QString& key, const QStringList& defaultParts)
{
    auto& state = pathsState();
    std::shared_lock lock(state.mutex);
    const auto found = state.driveFolders.find(key);
    if (found != state.driveFolders.end())
        return {found->second, {}, 0};
    return {pathsDrivesRootLocked(state), defaultParts, defaultParts.size()};
}

PathsStart pathsStart(const QString& path, const QString& base);

// A share of this very machine that the drive table does not place: the network form of a
// folder of its drive C: (drivenetwork.h), so it maps back there.
bool pathsIsOwnLocalShare(const QStringList& share)
{
    if (share[0].compare(QSysInfo::machineHostName(), Qt::CaseInsensitive) != 0)
        return false;
    auto& state = pathsState();
    std::shared_lock lock(state.mutex);
    const QString key = (QLatin1String("\\\\") + share.join(QLatin1Char('\\'))).toUpper();
    return state.driveFolders.find(key) == state.driveFolders.end();
}

PathsStart pathsStart(const QString& path, const QString& base)
{
    if (pathsIsShare(path)) {
        QStringList parts;
        pathsAppendParts(QStringView(path).mid(2), parts, 0);
        const QStringList share = parts.mid(0, 2);
        if (share.size() == 2 && pathsIsOwnLocalShare(share))
            return pathsStart(QStringLiteral("C:\\") + parts.mid(1).join(QLatin1Char('\\')), base);
        PathsStart start = share.size() == 2
            ? pathsDriveStart(pathsDriveKey(path.left(2) + share.join(QLatin1Char('\\'))),
                              QStringList{QStringLiteral("unc")} + share)
            : pathsDriveStart(QString(), QStringList{QStringLiteral("unc")} + share);
        start.parts += parts.mid(share.size());
        return start;
    }
    if (pathsHasDrive(path)) {
        PathsStart start = pathsDriveStart(pathsDriveKey(path.left(2)), {path.left(1).toLower()});
        pathsAppendParts(QStringView(path).mid(2), start.parts, start.floor);
        return start;
    }
    PathsStart start{QStringLiteral("/"), {}, 0};
    if (!pathsIsSeparator(path[0])) {
        const QString folder = base.isEmpty() ? ProgramFolders::data() : MapPath(base, QDir::currentPath());
        pathsAppendParts(folder, start.parts, 0);
    }
    pathsAppendParts(path, start.parts, 0);
    return start;
}

QString pathsJoin(const QString& folder, const QString& name)
{
    return folder.endsWith(QLatin1Char('/')) ? folder + name : folder + QLatin1Char('/') + name;
}

// The entry of folder whose name equals name whatever the case; empty when none.
QString pathsFindCaseless(const QString& folder, const QString& name)
{
    const QStringList entries = QDir(folder).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString& entry : entries) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return entry;
    }
    return {};
}

QString pathsResolve(const PathsStart& start)
{
    QString whole = start.root;
    for (const QString& part : start.parts)
        whole = pathsJoin(whole, part);
    if (QFileInfo::exists(whole))
        return whole;

    QString current = start.root;
    for (qsizetype i = 0; i < start.parts.size(); ++i) {
        const QString& part = start.parts[i];
        QString next = pathsJoin(current, part);
        if (!QFileInfo::exists(next)) {
            const QString found = pathsFindCaseless(current, part);
            if (found.isEmpty()) {
                for (qsizetype j = i; j < start.parts.size(); ++j)
                    current = pathsJoin(current, start.parts[j]);
                return current;
            }
            next = pathsJoin(current, found);
        }
        current = next;
    }
    return current;
}

QString pathsWithoutFinalSlash(QString path)
{
    while (path.size() > 1 && path.endsWith(QLatin1Char('/')))
        path.chop(1);
    return path;
}

// The drive form of a native absolute path ("C:/x", "//SERVEUR/COMPTA/x"), through the drive
// table, then the drives root; empty when the path lies on no drive.
QString pathsOnDrive(const QString& bare)
{
    QString key, folder, root;
    {
        auto& state = pathsState();
        std::shared_lock lock(state.mutex);
        for (const auto& [driveKey, driveFolder] : state.driveFolders) {
            if (pathsIsWithin(bare, driveFolder) && driveFolder.size() > folder.size()) {
                key = driveKey;
                folder = driveFolder;
            }
        }
        root = pathsDrivesRootLocked(state);
    }
    if (!key.isEmpty())
        return key + bare.mid(folder == QLatin1String("/") ? 0 : folder.size());
    if (bare.size() <= root.size() || !pathsIsWithin(bare, root))
        return {};
    const QStringList parts = bare.mid(root.size() + 1).split(QLatin1Char('/'));
    if (parts[0].size() == 1 && pathsIsDriveLetter(parts[0][0]))
        return parts[0].toUpper() + QLatin1Char(':') + bare.mid(root.size() + 2);
    if (parts.size() >= 3 && parts[0].compare(QLatin1String("unc"), Qt::CaseInsensitive) == 0)
        return QLatin1String("//") + parts.mid(1).join(QLatin1Char('/'));
    return {};
}

} // namespace

void SetDriveFolder(const QString& drive, const QString& nativeFolder)
{
    const QString key = pathsDriveKey(drive);
    auto& state = pathsState();
    std::unique_lock lock(state.mutex);
    if (nativeFolder.isEmpty())
        state.driveFolders.erase(key);
    else
        state.driveFolders[key] = pathsCleanNative(nativeFolder);
}

QString DriveFolder(const QString& drive)
{
    return pathsResolve(pathsStart(pathsDriveKey(drive), QString()));
}

void SetDrivesRoot(const QString& nativeFolder)
{
    auto& state = pathsState();
    std::unique_lock lock(state.mutex);
    state.drivesRoot = nativeFolder.isEmpty() ? QString() : pathsCleanNative(nativeFolder);
}

QString DriveNetworkName(const QString& drive)
{
    const QString key = pathsDriveKey(drive);
    auto& state = pathsState();
    std::shared_lock lock(state.mutex);
    const auto found = state.driveFolders.find(key);
    if (found == state.driveFolders.end() || !pathsHasDrive(key))
        return {};
    for (const auto& [shareKey, shareFolder] : state.driveFolders) {
        if (pathsIsShare(shareKey) && shareFolder == found->second)
            return shareKey;
    }
    return {};
}

QString DrivesRoot()
{
    auto& state = pathsState();
    std::shared_lock lock(state.mutex);
    return pathsDrivesRootLocked(state);
}

QString ShownPath(const QString& path)
{
    return MapPath(path);
}

QString MapPath(const QString& path, const QString& base)
{
    if (path.isEmpty())
        return {};
    QString native = pathsResolve(pathsStart(path, base));
    if (pathsIsSeparator(path.back()) && !native.endsWith(QLatin1Char('/')))
        native += QLatin1Char('/');
    return native;
}

QString MapPathInside(const QString& path, const QString& folder)
{
    const QString inside = pathsWithoutFinalSlash(MapPath(folder, QDir::currentPath()));
    const QString native = MapPath(path, inside);
    const QString bare = pathsWithoutFinalSlash(native);
    bool within = pathsIsWithin(bare, inside);
    if (within) {
        // A symbolic link on the way may still lead elsewhere: compare the real places.
        QString existing = bare;
        while (!QFileInfo::exists(existing) && existing != inside)
            existing = QFileInfo(existing).path();
        const QString realInside = QFileInfo(inside).canonicalFilePath();
        if (!realInside.isEmpty())
            within = pathsIsWithin(QFileInfo(existing).canonicalFilePath(), realInside);
    }
    if (!within)
        Raise(err::PathFileAccess,
              QStringLiteral("Le chemin « %1 » sort du dossier %2").arg(path, ToWindowsPath(inside)));
    return native;
}

QString ToWindowsPath(const QString& nativePath)
{
    const QString bare = pathsWithoutFinalSlash(nativePath);
    QString windows = bare.startsWith(QLatin1Char('/')) ? pathsOnDrive(bare) : QString();
    if (windows.isEmpty())
        windows = bare;
    windows.replace(QLatin1Char('/'), QLatin1Char('\\'));
    // A drive alone ("C:") would mean that drive's current folder: its root keeps its "\".
    if (windows.size() == 2 && pathsHasDrive(windows))
        windows += QLatin1Char('\\');
    if (nativePath.size() > 1 && nativePath.endsWith(QLatin1Char('/')) && !windows.endsWith(QLatin1Char('\\')))
        windows += QLatin1Char('\\');
    return windows;
}

} // namespace platform
