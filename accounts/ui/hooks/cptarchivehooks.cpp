/*
 * Keeps the archive hooks and the year lookup in two function-local statics, which the installers
 * replace whole and the getters hand out by reference. Before any installation they hold empty
 * functions, so a caller tests a hook before calling it.
 */
#include "accounts/ui/hooks/cptarchivehooks.h"

#include "core/records/recordset/records.h"
#include "platform/db/recordset/field.h"

namespace kvb {

namespace {

CptArchiveHooks& cptarchivehooksInstalled()
{
    static CptArchiveHooks hooks;
    return hooks;
}

CptYearLookup& cptarchivehooksYearLookup()
{
    static CptYearLookup lookup;
    return lookup;
}

} // namespace

void InstallCptArchiveHooks(CptArchiveHooks hooks)
{
    cptarchivehooksInstalled() = std::move(hooks);
}

const CptArchiveHooks& InstalledCptArchiveHooks()
{
    return cptarchivehooksInstalled();
}

QMap<QString, platform::Variant> CptRowValues(const platform::db::Recordset& row)
{
    QMap<QString, platform::Variant> values;
    const platform::db::FieldCollection fields = row.Fields();
    for (int index = 0; index < fields.Count(); ++index) {
        const QString name = fields[index].Name();
        // The upper-case key makes lookups independent of the database's spelling; of two names
        // differing only in case, the later field would win.
        values.insert(name.toUpper(), GetField(row, name));
    }
    return values;
}

void InstallCptYearLookup(CptYearLookup lookup)
{
    cptarchivehooksYearLookup() = std::move(lookup);
}

const CptYearLookup& InstalledCptYearLookup()
{
    return cptarchivehooksYearLookup();
}

} // namespace kvb
