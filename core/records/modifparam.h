// The audit trail of changes, table MODIFPARAM: one row per change, dated with the accounting
// date and signed with the logged-in user's reference.
#pragma once

#include <QString>

namespace kvb {

// Kinds of MODIFPARAM rows written by the account windows (VAR "COMPTE").
namespace modifkind {
constexpr int AccountCreated = 1;
constexpr int AccountRenamed = 2;
constexpr int AccountDeleted = 3;
} // namespace modifkind

// Adds one row: VAR = label, OLDVAL, NEWVAL, DATE = the accounting date, USERREF = the current
// user, TYPEMODIF = kind. An accounting date that is not a date raises to the caller.
void AddModifParamRow(const QString& label, const QString& oldValue, const QString& newValue, int kind);

} // namespace kvb
