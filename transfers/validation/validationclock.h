// The time the validation rules read (the 23:00 cut-offs, J+40, the closed bank days): the
// system's clock, or the one a test installs.
#pragma once

#include <QDateTime>
#include <functional>

namespace kvb {

QDateTime ValidationNow();

// The cut-off of VGM and urgent transfers, 23:00.
QTime TransferCutOff();
// Urgent transfers are no longer sent today.
bool UrgentCutOffPassed();

// An empty clock gives the system's back. Tests alone: the tests fix the validation's time.
void SetValidationClock(std::function<QDateTime()> clock);

} // namespace kvb
