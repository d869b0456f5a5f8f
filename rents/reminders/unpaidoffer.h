// The offer of the reminder run at the opening of a year: on the main post, with parameter 337 at
// 1, the rent tenants in arrears are counted silently and the run offered; the rent menu installs
// what "Oui" starts.
#pragma once

#include <functional>

namespace kvb {

void InstallUnpaidReminderRun(std::function<void()> run);

// Asks "Voulez-vous lancer la relance des <n> impayés 'loyers' ?" when tenants owe; Yes starts
// the installed run.
void OfferUnpaidReminders();

} // namespace kvb
