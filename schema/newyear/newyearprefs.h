// The parameters a new office's year holds otherwise than the chain's rows give them: the office's
// own facts, what a year kept by this program from its first day holds (closed under this
// program, already in euros), and the accounts and journals of its own chart that parameters name.
#pragma once

#include "schema/newyear/newyearfacts.h"

#include <QList>
#include <utility>

namespace kvb {

// Every parameter that names a general account, with the account of the new year's chart it names.
const QList<std::pair<qint32, QString>>& NewYearAccountPrefs();
// Every parameter that names a journal, with the code of the new year's journal it names.
const QList<std::pair<qint32, QString>>& NewYearJournalPrefs();

QList<std::pair<qint32, QString>> NewYearPrefs(const NewYearFacts& facts);

} // namespace kvb
