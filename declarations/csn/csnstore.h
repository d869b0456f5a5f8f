// The CSN annual form kept in FICCSN, one row per field code ("L2" … "L601"): read back with the
// year's start when row "L12" is missing, and written in one transaction so that a failure keeps
// the previous form.
#pragma once

#include "declarations/csn/csnform.h"
#include "platform/db/files/database.h"

namespace kvb {

// LoadData: the stored values (a missing row reads empty; "%" removed, an old "1.234,56" rewritten
// in the amount format); when L12 is empty a new year (StartCsnYear, InitCsnVar); L16 counted
// when it reads 0; L2 from the office name.
CsnForm LoadCsnForm(platform::db::Database database);

// SaveData: every field's row updated, or added when missing; TYPE from the field's alignment, 1
// for an option. L25 is stored empty for a personal office of type "Individuel". Throws, leaving
// the previous rows, when the writing fails.
void SaveCsnForm(const CsnForm& form, platform::db::Database database);

} // namespace kvb
