#include "demo/demofile.h"

#include "core/records/maindb.h"
#include "core/workstation/lockfile.h"
#include "platform/db/database.h"
#include "schema/newyear/newyeardb.h"

#include <QFileInfo>

namespace kvb {

DemoSummary FillDemoFile(const QString& path, const DemoOptions& options)
{
    const QDate until = options.until.isValid() ? options.until : QDate::currentDate();
    platform::db::Database year = QFileInfo::exists(path)
        ? platform::db::Database::Open(path)
        : CreateNewYearDb(path, {DemoOfficeName, until, QDate(until.year(), 1, 1)});
    InstallMainDb(year);
    SetOccLockFilePath(path + QStringLiteral(".OCC"));
    OpenOccLockFile();
    const auto release = [&year] {
        CloseOccLockFile();
        ForgetMainDb();
        year.Close();
    };
    DemoSummary summary;
    try {
        summary = FillDemoYear(options);
    } catch (...) {
        release();
        throw;
    }
    release();
    return summary;
}

} // namespace kvb
