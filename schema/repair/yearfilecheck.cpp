#include "schema/repair/yearfilecheck.h"

#include "platform/db/nativestatement.h"
#include "platform/vb/error.h"

namespace kvb {

QString YearFileDamage(const platform::db::Database& db)
{
    try {
        platform::db::NativeStatement check(db, "PRAGMA quick_check(1)");
        if (!check.Step())
            return QString();
        const QString found = check.Text(0);
        return found == QLatin1String("ok") ? QString() : found;
    } catch (const platform::Error& error) {
        return error.description();
    }
}

} // namespace kvb
