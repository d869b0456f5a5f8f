#include "schema/upgrade/chain/upgradecopyasmain.h"

#include "core/files/operations/filecopy.h"
#include "core/records/year/closemaindb.h"
#include "core/records/year/maindb.h"
#include "platform/db/files/database.h"
#include "platform/vb/variant/error.h"

#include <QFile>

namespace kvb {

namespace {

// The copy and the journal it may have left: a later copy under the same name must not find it.
void upgradecopyasmainDelete(const QString& path)
{
    QFile::remove(path);
    QFile::remove(path + QStringLiteral("-journal"));
}

} // namespace

CopyAsMainDb::CopyAsMainDb(const QString& source, const QString& copyPath)
    : main_(MainDb().Name()), copy_(copyPath)
{
    upgradecopyasmainDelete(copy_);
    try {
        CopyFileWhole(source, copy_);
    } catch (const platform::Error&) {
        throw platform::Error(75, QStringLiteral("Copie impossible de ") + source + QStringLiteral(" vers ") + copy_);
    }
    CloseMainDb();
    swapped_ = true;
    try {
        InstallMainDb(platform::db::Database::Open(copy_));
    } catch (...) {
        Restore();
        upgradecopyasmainDelete(copy_);
        throw;
    }
}

CopyAsMainDb::~CopyAsMainDb()
{
    try {
        Restore();
    } catch (...) {
        // The program's database that will not open again is the opener's to report.
    }
    upgradecopyasmainDelete(copy_);
}

void CopyAsMainDb::Restore()
{
    if (!swapped_)
        return;
    swapped_ = false;
    CloseMainDb();
    InstallMainDb(platform::db::Database::Open(main_));
}

} // namespace kvb
