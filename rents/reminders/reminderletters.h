// What the reminder windows need of the rent letters: the merge of a reminder letter into an RTF
// file, and the reminder fee including taxes. The rent-letter feature installs them; until it
// does, the letter buttons of the reminder windows stay disabled.
#pragma once

#include <QString>
#include <functional>

namespace kvb {

struct ReminderLetterServices {
    // LettreLoyer for a reminder of unpaid rent: the lease, the RTF file, kind 20 to 24, whether
    // the fee line is added. True when the letter reports 0.01 or more due.
    std::function<bool(qint32 lease, const QString& rtf, int kind, bool withFee)> rentReminder;
    // LettreRelanceFerm: the farm tenant account, the RTF file.
    std::function<bool(qint32 account, const QString& rtf)> farmReminder;
    // LettreLoyer kind 30, the proofs reminder of a lease.
    std::function<bool(qint32 lease, const QString& rtf)> proofsReminder;
    // GetFraisRelanceTTC.
    std::function<double()> feeIncludingTaxes;
    // Why the last letter asked for could not be made (a template or letterhead that cannot be
    // read), in French; "" when it was made. A run shows it once and stops.
    std::function<QString()> lastFault;
};

void InstallReminderLetterServices(const ReminderLetterServices& services);
const ReminderLetterServices& InstalledReminderLetterServices();

} // namespace kvb
