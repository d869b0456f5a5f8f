// Jet's checks of the values an action query writes (size of a Text, Required), as recordset
// Update makes them: SQLite holds none of these rules, so the statement hands back, through a
// RETURNING clause, the first rule each written row breaks, and the caller raises its Jet error
// and rolls the statement back. The zero-length rule stays with recordset Update: the program's
// SQL writes "" into fields that DDL made without AllowZeroLength and relies on it being taken.
#pragma once

#include "platform/db/tabledefs/schema.h"

#include <QByteArray>
#include <QStringList>
#include <vector>

struct sqlite3_stmt;

namespace platform::db {

class WrittenValueChecks {
public:
    // The rules of every field of a new row (fields empty), or of the fields an UPDATE sets.
    WrittenValueChecks(const TableSchema& table, const QStringList& fields);

    bool empty() const { return rules_.empty(); }
    // " RETURNING …": one column, 0 for a row that breaks no rule.
    QByteArray Returning() const;
    // Raises the Jet error of the rule the statement's current row names, if any.
    void Check(sqlite3_stmt* statement) const;

private:
    struct Rule {
        QByteArray breach; // an SQLite condition on the written row
        int error;
        QString field;
    };
    void AddRules(const FieldDef& field);

    std::vector<Rule> rules_;
};

} // namespace platform::db
