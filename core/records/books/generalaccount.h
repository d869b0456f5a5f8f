// A general account at a fixed number: whether one holds it, and its creation (the chart's own
// accounts that the program and its upgrade steps add).
#pragma once

#include <QString>

namespace kvb {

// A general account has this eight-digit number.
bool GeneralNumberTaken(const QString& number);

// RenumCptGeneral: creates the general account (TYPE 0) or, with a journal code, the journal
// (TYPE 2) at number, moving an account already there to the next free number, and audits it.
void RenumCptGeneral(const QString& number, const QString& title, const QString& journal);

} // namespace kvb
