// The day's whole check of a year that nothing makes suspect (its last session closed it, nothing
// else wrote it since) reads every page of the file: on a year of a million lines that is most of
// its open. It runs on a read-only connection of its own, beside the program's first reads; the
// first commit waits for its answer, so a damaged file is still refused before anything is
// written onto it.
#pragma once

#include <QByteArray>
#include <QString>
#include <atomic>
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

    // Waits for the answer: empty when every page reads as a page of its tree, what the engine
    // found otherwise; nothing when the check could not start (another post writing at the open).
    std::optional<QString> Damage();
    bool Done() const { return done_; }

private:
    void Run();

    sqlite3* db_ = nullptr;
    std::thread thread_;
    std::atomic<bool> done_{false};
    std::optional<QString> damage_;
};

} // namespace platform::db
