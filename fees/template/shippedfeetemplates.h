// The fee templates shipped with the program, written from the tariff a new year receives
// ("Canevas\TARIF2016\", "Canevas\TARIF2020\"), put into a data folder where missing.
#pragma once

#include <QString>

namespace kvb {

// dataFolder: native. Never over a template already there; false when a missing one could not be written.
bool InstallFeeTemplateFiles(const QString& dataFolder);

} // namespace kvb
