#include "core/records/fieldlookup.h"

#include "core/records/maindb.h"
#include "platform/db/schema.h"
#include "platform/db/tabledef.h"

namespace kvb {

bool HasField(const platform::db::FieldCollection& fields, const QString& name)
{
    for (int i = 0; i < fields.Count(); ++i) {
        if (platform::db::SameName(fields[i].Name(), name))
            return true;
    }
    return false;
}

bool TableHasField(const QString& table, const QString& field)
{
    const platform::db::Database db = MainDb();
    if (db.isNothing())
        return false;
    const platform::db::TableDef def = db.TableDefs().Find(table);
    return !def.isNothing() && HasField(def.Fields(), field);
}

} // namespace kvb
