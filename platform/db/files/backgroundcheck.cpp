#include "platform/db/files/backgroundcheck.h"

#include "platform/db/jet/jetsql.h"

#include <QFile>
#include <sqlite3.h>

namespace platform::db {

BackgroundCheck::BackgroundCheck(const QString& path)
{
    // The file's read lock is taken here, before anything can write: a writer then waits for the
    // check's end instead of the check waiting behind the writer's lock. Opened here too, so that
    // the destructor can always interrupt what the thread runs.
    const bool opened = sqlite3_open_v2(QFile::encodeName(path).constData(), &db_,
                                        SQLITE_OPEN_READONLY | SQLITE_OPEN_FULLMUTEX, nullptr)
        == SQLITE_OK;
    // The indexes compare texts by Jet's collation: without it the check could read none of them.
    if (opened)
        RegisterJetFunctions(db_);
    if (!opened
        || sqlite3_exec(db_, "BEGIN; SELECT count(*) FROM sqlite_schema", nullptr, nullptr, nullptr) != SQLITE_OK) {
        // Another post writing this very moment: the check is left to the next open.
        sqlite3_close(db_);
        db_ = nullptr;
        done_ = true;
        return;
    }
    thread_ = std::thread([this] { Run(); });
}

BackgroundCheck::~BackgroundCheck()
{
    if (db_)
        sqlite3_interrupt(db_);
    if (thread_.joinable())
        thread_.join();
    sqlite3_close(db_);
}

void BackgroundCheck::Run()
{
    sqlite3_stmt* statement = nullptr;
    int code = sqlite3_prepare_v2(db_, "PRAGMA quick_check(1)", -1, &statement, nullptr);
    if (code == SQLITE_OK)
        code = sqlite3_step(statement);
    if (code == SQLITE_ROW) {
        const QString found = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
        damage_ = found == QLatin1String("ok") ? QString() : found;
    } else if (code != SQLITE_INTERRUPT) {
        // A page the engine cannot even read is the damage the check is for.
        damage_ = QString::fromUtf8(sqlite3_errmsg(db_));
    }
    sqlite3_finalize(statement);
    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    done_ = true;
}

std::optional<QString> BackgroundCheck::Damage()
{
    if (thread_.joinable())
        thread_.join();
    return damage_;
}

} // namespace platform::db
