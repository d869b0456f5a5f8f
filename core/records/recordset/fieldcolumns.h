// The fields a reader goes through row after row, looked up by name once: each row's values are
// then read by position, as GetField gives them, without a name look-up or a field object a value.
#pragma once

#include "platform/db/values/storage.h"
#include "platform/db/recordset/recordset.h"

#include <initializer_list>
#include <vector>

namespace kvb {

// A value read from a field of that type as GetField gives it: Empty for Null or "", a date or a
// number as its trimmed text, a boolean or a memo as it is, a text trimmed.
platform::Variant FieldValueAsRead(const platform::Variant& value, platform::db::DaoType type);

// A value as the lists show it: Null and Empty read as "" or 0, and a blank text as 0.
QString ValueText(const platform::Variant& value);
double ValueNumber(const platform::Variant& value);

class FieldColumns {
public:
    FieldColumns(const platform::db::Recordset& rs, std::initializer_list<const char*> names);
    // GetField's value of the field named at that place of the list ("" for a field the
    // recordset lacks, as GetField gives it).
    platform::Variant Get(int name) const;
    QString Text(int name) const;
    // The field's value as the recordset reads it, and as the lists show it.
    platform::Variant Raw(int name) const;
    QString RawText(int name) const { return ValueText(Raw(name)); }
    double Number(int name) const { return ValueNumber(Raw(name)); }

private:
    platform::db::Recordset rs_;
    std::vector<int> positions_; // -1: no such field
    std::vector<platform::db::DaoType> types_;
};

} // namespace kvb
