// The yearly revision of the cadastral incomes of the land-tax rows (IMPOT) and parcels
// (PARCELLE) by a percentage for built land and one for non-built land, and its undo. Each runs
// three passes (land-tax rows, parcels, then the land-tax rows of leases that follow their parcels
// set to their parcels' sum) and records parameters 135 to 137, all in one transaction: a failure
// leaves every income and parameter as it was and goes to the caller.
#pragma once

#include "platform/db/files/database.h"

#include <QString>
#include <functional>

namespace kvb::farm {

// Told before each pass: its number (1 to 3).
using RevisionPass = std::function<void(int pass)>;

// Revises every income of a commune that exists by its kind's percentage (as typed: "2" for
// 1.02), to the unit, keeping the old income in ANCREVENU; then records year, built and nonBuilt
// in parameters 135, 136 and 137.
void ReviseCadastralIncomes(platform::db::Database db, const QString& year, const QString& built, const QString& nonBuilt,
                            const RevisionPass& pass = {});

// Undoes the last revision with the percentages of parameters 136 and 137: the income kept in
// ANCREVENU when there is one, else the income divided back, to the unit; then empties parameters
// 135 to 137.
void UndoCadastralRevision(platform::db::Database db, const RevisionPass& pass = {});

} // namespace kvb::farm
