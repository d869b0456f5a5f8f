// The parameters a new office's year holds otherwise than the chain's rows give them: the office's
// own facts, and what a year kept by this program from its first day holds (closed under this
// program, already in euros).
#pragma once

#include "schema/newyear/newyearfacts.h"

#include <QList>
#include <utility>

namespace kvb {

QList<std::pair<qint32, QString>> NewYearPrefs(const NewYearFacts& facts);

} // namespace kvb
