#include "core/records/year/maindbstandin.h"

#include "core/records/year/closemaindb.h"
#include "core/records/year/maindb.h"
#include "platform/db/files/database.h"

namespace kvb {

namespace {

int& maindbstandinDepth()
{
    static int depth = 0;
    return depth;
}

} // namespace

MainDbStandIn::MainDbStandIn(const QString& path)
{
    platform::db::Database standIn = platform::db::Database::Open(path, false, true);
    aside_ = TakeMainDb();
    ++maindbstandinDepth();
    try {
        InstallMainDb(standIn);
    } catch (...) {
        // A copy without the tables the program opens: the open database comes back at once.
        restore();
        if (standIn.IsOpen())
            standIn.Close();
        throw;
    }
}

MainDbStandIn::~MainDbStandIn()
{
    restore();
}

void MainDbStandIn::restore()
{
    CloseMainDb();
    PutBackMainDb(aside_);
    --maindbstandinDepth();
}

bool MainDbStandInActive()
{
    return maindbstandinDepth() > 0;
}

} // namespace kvb
