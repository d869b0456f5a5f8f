#include "platform/os/processes/processlist.h"

#include <QDir>
#include <QFile>

namespace platform {

namespace {

QByteArray processListRead(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString processListBaseName(const QString& path)
{
    return path.mid(std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\'))) + 1);
}

// Ended-but-unreaped processes ("Z", "X") no longer run anything.
bool processListIsGone(const QByteArray& stat)
{
    // "pid (name) state ...": the name may itself hold blanks and parentheses.
    const qsizetype close = stat.lastIndexOf(')');
    if (close < 0 || close + 2 >= stat.size())
        return true;
    const char state = stat[close + 2];
    return state == 'Z' || state == 'X';
}

std::optional<ProcessInfo> processListInfo(qint64 id)
{
    const QString folder = QStringLiteral("/proc/%1/").arg(id);
    const QByteArray stat = processListRead(folder + QStringLiteral("stat"));
    if (processListIsGone(stat))
        return std::nullopt;

    ProcessInfo info;
    info.id = id;
    for (const QByteArray& argument : processListRead(folder + QStringLiteral("cmdline")).split('\0'))
        info.commandLine.append(QFile::decodeName(argument));
    while (!info.commandLine.isEmpty() && info.commandLine.last().isEmpty())
        info.commandLine.removeLast();

    QString executable = QFile::symLinkTarget(folder + QStringLiteral("exe"));
    executable.remove(QLatin1String(" (deleted)"));
    if (executable.isEmpty() && !info.commandLine.isEmpty())
        executable = info.commandLine.first();
    info.executableName = executable.isEmpty()
        ? QString::fromUtf8(processListRead(folder + QStringLiteral("comm"))).trimmed()
        : processListBaseName(executable);
    return info;
}

QString processListComparable(const QString& name)
{
    QString folded = name.toLower();
    if (folded.endsWith(QLatin1String(".exe")))
        folded.chop(4);
    return folded;
}

} // namespace

std::vector<ProcessInfo> ListProcesses()
{
    std::vector<qint64> ids;
    for (const QString& entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        bool isNumber = false;
        const qint64 id = entry.toLongLong(&isNumber);
        if (isNumber)
            ids.push_back(id);
    }
    std::sort(ids.begin(), ids.end());
    std::vector<ProcessInfo> processes;
    processes.reserve(ids.size());
    for (const qint64 id : ids) {
        if (std::optional<ProcessInfo> info = processListInfo(id))
            processes.push_back(std::move(*info));
    }
    return processes;
}

qint64 FindProcessByName(const QString& executableName)
{
    const QString wanted = processListComparable(executableName);
    if (wanted.isEmpty())
        return 0;
    for (const ProcessInfo& process : ListProcesses()) {
        const bool startedAs = !process.commandLine.isEmpty()
            && processListComparable(processListBaseName(process.commandLine.first())) == wanted;
        if (startedAs || processListComparable(process.executableName) == wanted)
            return process.id;
    }
    return 0;
}

} // namespace platform
