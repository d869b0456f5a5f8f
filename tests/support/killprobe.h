// A process killed at its k-th commit, as a crash or a stopped machine leaves a job: the work runs
// in a forked copy of the test program in which every SQLite connection opened after the fork
// counts its commits and ends the process at the k-th, before that commit reaches the file
// (its journal left behind, as a kill leaves it). Databases and lock files must be closed in the
// test while the child runs (forkedworkstations.h); the work opens its own. The folders of the
// job are kept beforehand and put back before each run.
#pragma once

#include "tests/support/childprocess.h"

#include <QByteArray>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <functional>
#include <sqlite3.h>

namespace kvbtest {

namespace killprobe {

constexpr int killedExit = 77;

inline int& KillAt()
{
    static int commit = 0;
    return commit;
}

// The file name of each commit so far.
inline QStringList& Commits()
{
    static QStringList files;
    return files;
}

inline int OnCommit(void* connection)
{
    Commits() << QFileInfo(QString::fromUtf8(sqlite3_db_filename(static_cast<sqlite3*>(connection), "main"))).fileName();
    if (Commits().size() == KillAt())
        ::_exit(killedExit);
    return 0;
}

inline int CountCommits(sqlite3* connection, const char**, const sqlite3_api_routines*)
{
    sqlite3_commit_hook(connection, OnCommit, connection);
    return SQLITE_OK;
}

} // namespace killprobe

// Folders kept as they are now and put back whole before each killed run, the journals a kill
// left included.
class KeptFolders {
public:
    explicit KeptFolders(const QStringList& folders)
    {
        for (const QString& folder : folders) {
            folders_ << QDir::cleanPath(folder);
            copy(folders_.last(), folders_.last() + QStringLiteral(".avant"));
        }
    }

    void restore() const
    {
        for (const QString& folder : folders_) {
            QDir(folder).removeRecursively();
            copy(folder + QStringLiteral(".avant"), folder);
        }
    }

private:
    static void copy(const QString& from, const QString& to)
    {
        QDir().mkpath(to);
        QDirIterator files(from, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString file = files.next();
            const QString target = to + QLatin1Char('/') + QDir(from).relativeFilePath(file);
            QDir().mkpath(QFileInfo(target).absolutePath());
            QFile::copy(file, target);
        }
    }

    QStringList folders_;
};

struct KilledRun {
    bool killed = false;   // the k-th commit came and ended the child
    QStringList commits;   // the file name of each commit of a run that went to its end
    int exitCode = -1;
};

// Runs work in a child killed at its killAt-th commit (0: never, the commits then told).
inline KilledRun RunKilledAt(int killAt, const std::function<void()>& work)
{
    ChildProcess child([&](const ChildChannel& channel) {
        killprobe::KillAt() = killAt;
        sqlite3_auto_extension(reinterpret_cast<void (*)()>(killprobe::CountCommits));
        work();
        for (const char byte : killprobe::Commits().join(QLatin1Char('\n')).toUtf8() + '\x04')
            channel.send(byte);
        return 0;
    });
    KilledRun run;
    QByteArray names;
    for (char byte = child.channel().receive(300000); byte != 0 && byte != '\x04'; byte = child.channel().receive())
        names.append(byte);
    run.exitCode = child.wait();
    run.killed = run.exitCode == killprobe::killedExit;
    if (!names.isEmpty())
        run.commits = QString::fromUtf8(names).split(QLatin1Char('\n'));
    return run;
}

} // namespace kvbtest
