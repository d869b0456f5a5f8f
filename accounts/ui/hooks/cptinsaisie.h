// The account windows ask whether an account is being typed in the entry window (or waits in its
// draft): the shell, which sees that window, installs the answer; without it none is.
#pragma once

#include <QString>
#include <functional>

namespace kvb {

using CptInSaisieProbe = std::function<bool(const QString& code)>;
void InstallCptInSaisie(CptInSaisieProbe probe);

// IsCptInSaisie as the account windows reach it: code is the account's code (GetCptCode).
bool CptInSaisie(const QString& code);

} // namespace kvb
