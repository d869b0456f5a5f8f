#include "core/records/recordset/fieldcolumns.h"

#include "platform/db/recordset/field.h"
#include "platform/vb/variant/conversions.h"
#include "platform/vb/variant/error.h"
#include "platform/vb/strings/strings.h"

namespace kvb {

using DaoType = platform::db::DaoType;

platform::Variant FieldValueAsRead(const platform::Variant& value, DaoType type)
{
    if (value.isNull() || (value.isString() && value.text().isEmpty()))
        return {};
    switch (type) {
    case DaoType::Date:
        if (value.number() == 0)
            return QString();
        return platform::Trim(platform::CStr(value));
    case DaoType::Boolean:
    case DaoType::Memo:
        return value;
    default:
        return platform::Trim(platform::CStr(value));
    }
}

QString ValueText(const platform::Variant& value)
{
    return value.isNull() || value.isEmpty() ? QString() : platform::CStr(value);
}

double ValueNumber(const platform::Variant& value)
{
    if (value.isNull() || value.isEmpty() || (value.isString() && value.text().trimmed().isEmpty()))
        return 0.0;
    return platform::CDbl(value);
}

FieldColumns::FieldColumns(const platform::db::Recordset& rs, std::initializer_list<const char*> names) : rs_(rs)
{
    const platform::db::FieldCollection fields = rs.Fields();
    const int count = fields.Count();
    for (const char* name : names) {
        const QLatin1StringView wanted(name);
        int position = -1;
        DaoType type = DaoType::Text;
        for (int i = 0; i < count && position < 0; ++i) {
            const platform::db::Field field = fields[i];
            if (field.Name().compare(wanted, Qt::CaseInsensitive) == 0) {
                position = i;
                type = DaoType(field.Type());
            }
        }
        positions_.push_back(position);
        types_.push_back(type);
    }
}

platform::Variant FieldColumns::Get(int name) const
{
    const int position = positions_[size_t(name)];
    if (position < 0)
        return QString();
    try {
        return FieldValueAsRead(rs_.Value(position), types_[size_t(name)]);
    } catch (const platform::Error&) {
        return QString();
    }
}

QString FieldColumns::Text(int name) const
{
    return platform::CStr(Get(name));
}

platform::Variant FieldColumns::Raw(int name) const
{
    return rs_.Value(positions_[size_t(name)]);
}

} // namespace kvb
