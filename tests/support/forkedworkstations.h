// Other workstations as forked copies of the test program on the test's year database. No
// database nor lock file may stay open in this process across a fork: the year is closed here
// while they work and opened again after, and each workstation opens its own.
#pragma once

#include "core/records/year/maindb.h"
#include "core/workstation/posts/lockfile.h"
#include "platform/db/files/database.h"
#include "tests/support/childprocess.h"

#include <QString>
#include <array>
#include <functional>

namespace kvbtest {

class ForkedYear {
public:
    explicit ForkedYear(platform::db::Database& db) : db_(db) {}

    void close()
    {
        kvb::CloseOccLockFile();
        kvb::ForgetMainDb();
        path_ = db_.Name();
        db_.Close();
    }

    // The year and the lock file open again, in the test or in a forked workstation.
    void reopen()
    {
        db_ = platform::db::Database::Open(path_);
        kvb::InstallMainDb(db_);
        kvb::OpenOccLockFile();
    }

    // Two workstations running work(0) and work(1) at once on the closed year, each on its own
    // opening of it; the year is open again here afterwards. Their exit codes.
    std::array<int, 2> runTwo(const std::function<int(int workstation)>& work)
    {
        close();
        std::array<int, 2> codes{};
        {
            const auto body = [&](int workstation) {
                return [&, workstation](const ChildChannel&) {
                    reopen();
                    return work(workstation);
                };
            };
            ChildProcess first(body(0));
            ChildProcess second(body(1));
            codes = {first.wait(), second.wait()};
        }
        reopen();
        return codes;
    }

private:
    platform::db::Database& db_;
    QString path_;
};

} // namespace kvbtest
