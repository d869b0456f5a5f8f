/*
 * Looks up fields and indexes in a table description by walking its lists, with names matched by
 * SameName and the first match winning. A miss gives -1 or a null pointer rather than an error, so
 * callers decide what to raise.
 */
#include "platform/db/tabledefs/schema.h"

namespace platform::db {

bool SameName(QStringView a, QStringView b)
{
    // Case folding keeps the length: names of other lengths differ, without the comparison's cost.
    return a.size() == b.size() && a.compare(b, Qt::CaseInsensitive) == 0;
}

int TableSchema::FieldIndex(QStringView field) const
{
    for (int i = 0; i < fields.size(); ++i) {
        if (SameName(fields[i].name, field))
            return i;
    }
    return -1;
}

// The pointer leads into this schema's own list: it must not outlive the schema or a change of
// indexes.
const IndexDef* TableSchema::FindIndex(QStringView index) const
{
    for (const IndexDef& def : indexes) {
        if (SameName(def.name, index))
            return &def;
    }
    return nullptr;
}

const IndexDef* TableSchema::PrimaryIndex() const
{
    for (const IndexDef& def : indexes) {
        if (def.primary)
            return &def;
    }
    return nullptr;
}

int TableSchema::CounterField() const
{
    for (int i = 0; i < fields.size(); ++i) {
        if (fields[i].isCounter())
            return i;
    }
    return -1;
}

bool TableSchema::Indexed(QStringView field) const
{
    for (const IndexDef& def : indexes) {
        for (const IndexColumn& column : def.columns) {
            if (SameName(column.field, field))
                return true;
        }
    }
    return false;
}

} // namespace platform::db
