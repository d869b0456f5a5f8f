#include "core/records/recordset/fieldlookup.h"

#include "core/records/year/maindb.h"
#include "platform/db/recordset/field.h"
#include "platform/db/tabledefs/tabledef.h"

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
