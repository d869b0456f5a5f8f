#include "core/records/fieldlookup.h"

#include "core/records/maindb.h"
#include "platform/db/field.h"
#include "platform/db/tabledef.h"

namespace kvb {

bool TableHasField(const QString& table, const QString& field)
{
    const platform::db::Database db = MainDb();
    if (db.isNothing())
        return false;
    const platform::db::TableDef def = db.TableDefs().Find(table);
    return !def.isNothing() && def.Fields().Contains(field);
}

} // namespace kvb
