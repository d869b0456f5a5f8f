#include "schema/upgrade/log/upgradeerrors.h"

#include "schema/upgrade/log/upgradelog.h"
#include "platform/vb/variant/error.h"

namespace kvb {

int RunIgnored(const QString& statement, const std::function<void()>& body)
{
    try {
        body();
    } catch (const platform::Error& error) {
        LogUpgradeError(RunningUpgradeStep(), statement, error.number(), error.description());
        return error.number() != 0 ? error.number() : -1;
    }
    return 0;
}

int ExecIgnored(platform::db::Database db, const QString& sql)
{
    return RunIgnored(sql, [&db, &sql] { db.Execute(sql); });
}

} // namespace kvb
