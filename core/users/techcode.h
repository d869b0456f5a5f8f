// The technician code of a day: "$" and 6 digits that the maker's technician gives to open an
// intervention. It is derived from the date with a keyed hash, never stored; every workstation
// of the office derives the same code for the same date as long as they share the key.
#pragma once

#include "platform/vb/variant/variant.h"

#include <QString>

namespace kvb {

// The key of the derivation: KVB.INI [PARAM] CLETECH, with the maker's key as default.
QString TechCodeKey();

// The code of the date (formatted "DD/MM/YYYY"), or of the accounting date (parameter 2) when
// the date is empty.
QString MakeTechCode(const platform::Variant& date = platform::Variant());

// The typed text is the code of the accounting date, with or without its leading "$", compared
// in constant time: the check of the technician-code dialog, which is never given the code.
bool CheckTechCode(const QString& typed);

// The typed text is exactly the code of the accounting date, "$" included: the login dialog's
// test for the reset of the built-in passwords, where six digits alone may be a password.
bool IsTechCode(const QString& typed);

} // namespace kvb
