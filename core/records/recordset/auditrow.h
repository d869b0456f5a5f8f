// The audit of changes: one MODIFPARAM row per change, dated with the accounting date and signed
// with the logged-in user's reference.
#pragma once

#include "platform/db/files/database.h"

#include <QString>

namespace kvb {

// The kinds of change (TYPEMODIF) written by the program's own routines.
namespace auditkind {
constexpr int Creation = 1;
constexpr int Modification = 2;
constexpr int Suppression = 3;
constexpr int ParamChange = 4;
constexpr int AlertChange = 20;
} // namespace auditkind

// Adds the row (VAR label, OLDVAL, NEWVAL, TYPEMODIF kind) to the MODIFPARAM of db, the open
// database when none is given, dated with that database's accounting date. An accounting date that
// is no date raises to the caller.
void AddModifParamRow(const QString& label, const QString& oldValue, const QString& newValue, int kind,
                      platform::db::Database db = {});

} // namespace kvb
