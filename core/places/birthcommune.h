// The INSEE code of a commune of birth, for the declarations that name a beneficiary's place of
// birth, from table COMMUNAISS of the birth-commune database.
#pragma once

#include <QString>

namespace kvb {

// commune is first put in NormCommune's form (the caller's text too). The CODEINSEE of the one
// commune of that name whose code begins with prefix (a department); "***" when several match.
// Without a match, a single commune whose name is this one followed by a blank and more
// answers, and its full name replaces commune; "???" when none or several do. "0" with the
// birth-commune database closed.
QString GetCommuNaissInsee(const QString& prefix, QString& commune);

} // namespace kvb
