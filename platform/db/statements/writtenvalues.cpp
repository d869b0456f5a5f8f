/*
 * Turns field definitions into SQL conditions and maps the number a written row returns back to a
 * rule. Returning numbers rules_ from 1, and Check subtracts 1 to index the same list, so the
 * order must not change in between.
 */
#include "platform/db/statements/writtenvalues.h"

#include "platform/db/values/daoerrors.h"
#include "platform/db/statements/statement.h"

#include <sqlite3.h>

namespace platform::db {

WrittenValueChecks::WrittenValueChecks(const TableSchema& table, const QStringList& fields)
{
    if (fields.isEmpty()) {
        for (const FieldDef& field : table.fields)
            AddRules(field);
        return;
    }
    for (const QString& name : fields) {
        const int at = table.FieldIndex(name);
        if (at >= 0)
            AddRules(table.fields[at]);
    }
}

// In the order recordset Update checks a value: Null, then size.
void WrittenValueChecks::AddRules(const FieldDef& field)
{
    const QByteArray column = QuoteName(field.name);
    if (field.required && !field.isCounter())
        rules_.push_back({column + " IS NULL", jeterr::RequiredIsNull, field.name});
    // length() of a Null is Null, so a missing value never breaks this rule.
    if (field.type == DaoType::Text && field.size > 0)
        rules_.push_back({"length(" + column + ") > " + QByteArray::number(field.size), jeterr::FieldTooSmall, {}});
}

// Needs at least one rule, since CASE without WHEN is not valid SQL. A required Text NAME of size
// 10 gives WHEN "NAME" IS NULL THEN 1 WHEN length("NAME") > 10 THEN 2.
QByteArray WrittenValueChecks::Returning() const
{
    QByteArray text = " RETURNING CASE";
    for (size_t i = 0; i < rules_.size(); ++i)
        text += " WHEN " + rules_[i].breach + " THEN " + QByteArray::number(qulonglong(i + 1));
    return text + " ELSE 0 END";
}

void WrittenValueChecks::Check(sqlite3_stmt* statement) const
{
    const int broken = sqlite3_column_int(statement, 0);
    if (broken > 0 && size_t(broken) <= rules_.size())
        RaiseJet(rules_[size_t(broken) - 1].error, rules_[size_t(broken) - 1].field);
}

} // namespace platform::db
