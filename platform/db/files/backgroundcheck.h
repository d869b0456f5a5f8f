// The day's whole check of a year that nothing makes suspect (its last session closed it, nothing
// else wrote it since) reads every page of the file: on a year of a million lines that is most of
// its open. It runs on a read-only connection of its own, beside the program's first reads and
// writes. Its read lock would hold this process's commits back for the whole read (the rollback
// journal lets no commit past a reader): a commit of the process that waits for it makes it give
// way, and it starts again once the commit is made, a few times at most, after which commits
// wait for its end.
#pragma once

#include <QByteArray>
#include <QString>
#include <atomic>
#include <mutex>
#include <optional>
#include <thread>

struct sqlite3;

namespace platform::db {

class BackgroundCheck {
public:
    explicit BackgroundCheck(const QString& path);
    // An answer no one waited for is given up: the file stays due for its check.
    ~BackgroundCheck();
    BackgroundCheck(const BackgroundCheck&) = delete;
    BackgroundCheck& operator=(const BackgroundCheck&) = delete;

    bool Done() const { return done_; }
    // Waits for the answer.
    void Wait();
    // Once done: empty when every page read as a page of its tree, what the engine found
    // otherwise; nothing when the check could not run (another post kept the file locked).
    std::optional<QString> Answer() const;
    // The file's time and size as the answer read it (OpenLock::FileState).
    QByteArray CheckedState() const;
    // A commit of this process waits for the check's read lock: the check gives way, unless it
    // already has as often as it may.
    void GiveWay();

private:
    void Run();
    // One reading of the file whole; false when it was made to give way.
    bool Read();

    QString path_;
    sqlite3* db_ = nullptr;
    std::thread thread_;
    std::atomic<bool> done_{false};
    std::atomic<bool> stopping_{false};
    std::atomic<bool> givingWay_{false};
    std::atomic<int> givenWay_{0};
    mutable std::mutex answerMutex_;
    std::optional<QString> answer_;
    QByteArray checkedState_;
};

} // namespace platform::db
