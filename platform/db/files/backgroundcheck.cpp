#include "platform/db/files/backgroundcheck.h"

#include "platform/db/files/database.h"
#include "platform/db/files/openlock.h"
#include "platform/db/jet/jetsql.h"

#include <QFile>
#include <sqlite3.h>

namespace platform::db {

namespace {

// Beyond this, the check no longer gives way: a run of commits would otherwise keep it from ever
// ending.
constexpr int kBackgroundCheckWays = 3;

} // namespace

BackgroundCheck::BackgroundCheck(const QString& path) : path_(path)
{
    // Opened here, so that the destructor can always interrupt what the thread runs.
    const bool opened = sqlite3_open_v2(QFile::encodeName(path).constData(), &db_,
                                        SQLITE_OPEN_READONLY | SQLITE_OPEN_FULLMUTEX, nullptr)
        == SQLITE_OK;
    if (!opened) {
        sqlite3_close(db_);
        db_ = nullptr;
        done_ = true;
        return;
    }
    // The indexes compare texts by Jet's collation: without it the check could read none of them.
    RegisterJetFunctions(db_);
    // Another post writing: its commit is waited for as any reader waits.
    sqlite3_busy_timeout(db_, DefaultBusyTimeout());
    thread_ = std::thread([this] { Run(); });
}

BackgroundCheck::~BackgroundCheck()
{
    stopping_ = true;
    if (db_)
        sqlite3_interrupt(db_);
    if (thread_.joinable())
        thread_.join();
    sqlite3_close(db_);
}

void BackgroundCheck::Run()
{
    while (!stopping_ && !Read())
        givingWay_ = false;
    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    done_ = true;
}

bool BackgroundCheck::Read()
{
    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    // The read lock first, then the state it reads: no write can move the file under it.
    const int begun = sqlite3_exec(db_, "BEGIN; SELECT count(*) FROM sqlite_schema", nullptr, nullptr, nullptr);
    if (begun == SQLITE_INTERRUPT && !stopping_ && givingWay_)
        return false;
    if (begun != SQLITE_OK)
        return true; // another post kept the file: the check is left to the next open
    const QByteArray state = OpenLock::FileState(path_);
    sqlite3_stmt* statement = nullptr;
    int code = sqlite3_prepare_v2(db_, "PRAGMA quick_check(1)", -1, &statement, nullptr);
    if (code == SQLITE_OK)
        code = sqlite3_step(statement);
    std::optional<QString> found;
    if (code == SQLITE_ROW) {
        const QString text = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
        found = text == QLatin1String("ok") ? QString() : text;
    } else if (code != SQLITE_INTERRUPT) {
        // A page the engine cannot even read is the damage the check is for.
        found = QString::fromUtf8(sqlite3_errmsg(db_));
    }
    sqlite3_finalize(statement);
    if (code == SQLITE_INTERRUPT && !stopping_ && givingWay_) {
        ++givenWay_;
        return false;
    }
    if (code == SQLITE_INTERRUPT)
        return true;
    const std::lock_guard<std::mutex> guard(answerMutex_);
    answer_ = found;
    checkedState_ = state;
    return true;
}

void BackgroundCheck::GiveWay()
{
    // Asked again at each of the commit's tries: an interruption that finds no statement running
    // is lost.
    if (done_ || givenWay_ >= kBackgroundCheckWays)
        return;
    givingWay_ = true;
    sqlite3_interrupt(db_);
}

void BackgroundCheck::Wait()
{
    if (thread_.joinable())
        thread_.join();
}

std::optional<QString> BackgroundCheck::Answer() const
{
    if (!done_)
        return std::nullopt;
    const std::lock_guard<std::mutex> guard(answerMutex_);
    return answer_;
}

QByteArray BackgroundCheck::CheckedState() const
{
    const std::lock_guard<std::mutex> guard(answerMutex_);
    return checkedState_;
}

} // namespace platform::db
