/*
 * Walks the TableDefs of a database and builds a SchemaTable from a definition, with one helper
 * for the table, one for a field and one for an index. Both public functions go through the same
 * table helper, so their results have the same form. The database is only read.
 */
#include "schema/catalogue/schemadump.h"

#include "platform/db/tabledefs/schema.h"
#include "platform/db/values/storage.h"
#include "platform/db/tabledefs/tabledef.h"

namespace kvb {

namespace {

SchemaField schemadumpField(const platform::db::Field& field)
{
    SchemaField read;
    read.name = field.Name();
    read.type = field.Type();
    read.size = field.Size();
    // Other attribute bits are left out, so a field that is no counter reads as 0, as in the
    // schema data, and IsCounter works on the result.
    read.attributes = (field.Attributes() & platform::db::dbAutoIncrField) != 0 ? 17 : 0;
    read.allowZeroLength = field.AllowZeroLength();
    return read;
}

SchemaIndex schemadumpIndex(const platform::db::Index& index)
{
    SchemaIndex read;
    read.name = index.Name();
    read.primary = index.Primary();
    read.unique = index.Unique();
    read.ignoreNulls = index.IgnoreNulls();
    const platform::db::FieldCollection fields = index.Fields();
    // The order of the fields is kept, since an index on A,B is not the same as one on B,A.
    for (int f = 0; f < fields.Count(); ++f)
        read.fields.append(fields[f].Name());
    return read;
}

SchemaTable schemadumpTable(const platform::db::TableDef& table)
{
    // Origin and step keep their defaults (Step and 0), so Version() answers 0 for a table read
    // back.
    SchemaTable read;
    read.name = table.Name();
    const platform::db::FieldCollection fields = table.Fields();
    for (int f = 0; f < fields.Count(); ++f)
        read.fields.append(schemadumpField(fields[f]));
    const platform::db::IndexCollection indexes = table.Indexes();
    for (int i = 0; i < indexes.Count(); ++i)
        read.indexes.append(schemadumpIndex(indexes[i]));
    return read;
}

} // namespace

SchemaTable DumpTable(const platform::db::Database& db, const QString& table)
{
    const platform::db::TableDefCollection tables = db.TableDefs();
    for (int t = 0; t < tables.Count(); ++t) {
        if (platform::db::SameName(tables[t].Name(), table))
            return schemadumpTable(tables[t]);
    }
    return {};
}

std::vector<SchemaTable> DumpDatabase(const platform::db::Database& db)
{
    std::vector<SchemaTable> read;
    const platform::db::TableDefCollection tables = db.TableDefs();
    for (int t = 0; t < tables.Count(); ++t)
        read.push_back(schemadumpTable(tables[t]));
    return read;
}

} // namespace kvb
