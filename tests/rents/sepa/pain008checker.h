// A checker of SEPA Core direct-debit messages for the tests: the rules of the pain.008.001.02
// schema for every element the program writes (order, cardinality, lengths, patterns, code lists)
// and the EPC rulebook's on top (SEPA, CORE, SLEV, euros, Latin characters, mandate data, the
// counts and control sums). Answers the faults found, none for a sound message.
#pragma once

#include <QByteArray>
#include <QStringList>

namespace kvbtest {

QStringList Pain008Faults(const QByteArray& xml);

} // namespace kvbtest
