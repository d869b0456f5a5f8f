// The letter of an account window's "Courrier" button, installed by the letters (above the
// accounts); without it the button stays disabled.
#pragma once

#include <functional>

namespace kvb {

using CptLetterStarter = std::function<void(qint32 num)>;
void InstallCptLetterStarter(CptLetterStarter starter);
const CptLetterStarter& InstalledCptLetterStarter();

} // namespace kvb
