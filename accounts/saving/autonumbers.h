// The automatic numbers of class accounts: CPTNUM holds one range of titles per row (ALPHA, the
// lowest title of the range), its three-digit index NUMINDEX and the last sequence LASTNUM given.
// A number is index + sequence, six digits, unique among every class account.
#pragma once

#include <QString>

namespace kvb {

// GetNextNCptMeca: the next free six-digit number for title. May move the range's NUMINDEX to a
// new index; never changes LASTNUM (the save does, under the posting lock). While CPTNUM has no
// row yet (a new year whose ranges were not copied from the model), every title numbers in one
// range of index 001, from its first free sequence: an account is never saved without a number.
QString GetNextNCptMeca(const QString& title);

// The number of a saved class account code ("4110-042305") raises LASTNUM of the range whose
// NUMINDEX is its index ("042") when its sequence ("305") is higher.
void RaiseCptNumLastNum(const QString& accountCode);

} // namespace kvb
