// The computation of a fee note's lines: one line's amount from its columns, then the lines that
// depend on others (VAT and every line based on a sum of lines).
#pragma once

#include "fees/note/feenote.h"

namespace kvb {

// Computes the current row's "Total". With recomputeDependents, the dependent lines, the totals, the
// capping and the balance check follow (CalculExit, TotalGrid, MaintainPictECRET, TotalGridGen,
// VerifSolde with alert).
void CalculLine(FeeNote& note, bool recomputeDependents, bool alert = false);

// Recomputes every dependent line (the exit root of the template, or a base beginning "TOT"),
// top to bottom, while the note's lines are loaded (lignesChargees). The current row is kept.
void CalculExit(FeeNote& note);

// The tariff variable of the note's VAT rate: "TVA", "TVAR" or "TVAI".
QString GetVarTVAType(const FeeNote& note);

// The base of the first line on a 7062 account, for a quantity typed "*" on an SPB line; "" when
// there is none.
QString GetBaseSPB(const FeeNote& note);

// The capping lines of proportional emoluments, which carry a typed amount.
bool IsCappingAccount(const QString& account);

} // namespace kvb
