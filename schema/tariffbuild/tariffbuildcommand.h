// The command line of the tariff build: vintage (2016 or 2020), articles file, values file and
// accounting-year database; counts and messages written out, the result an exit status.
#pragma once

#include <QStringList>
#include <QTextStream>

namespace kvb {

// arguments without the program's name. 0 when built; 1 for a wrong command line; 2 when the
// database or a source could not be read (the tables then stay as they were).
int RunTariffBuildCommand(const QStringList& arguments, QTextStream& out, QTextStream& err);

} // namespace kvb
