// The rules a transfer must pass at sending time, after the validator's re-authentication: SEPA
// limit, the debited journal's bank details, list transfers to a tax service, the deposit-account
// pairs, identical accounts, and the validator's closing right and maxima.
#pragma once

#include "transfers/validation/validatorlist.h"

#include <QString>
#include <functional>

namespace kvb {

// The destination's bank details text of a VIREMENTS row, and the rules on the deposit journals.
QString JournalDetailsText(const QString& journal);
bool IsConsignment(qint32 numJl, const QString& destination);   // DCN towards a DO
bool IsDeconsignment(qint32 numJl, const QString& destination); // a DO towards the DCN

// The code of the first rule the transfer of VIREMENTS row num fails, 0 when it may be sent; -1
// when the re-authentication refused it. amount and typeNo are those of the detail pane. A
// message to show with the title "Validation refusée" is left in message; for the codes whose
// message is shown at once (64, 5584 and the maxima) it stays empty. showWaiting, when given,
// shows the waiting panel of the re-authentication ("" hides it).
int ValidRegle(qint32 num, double amount, int typeNo, const ValidatorList& validators, QString& message,
               const std::function<void(const QString&)>& showWaiting = {});

} // namespace kvb
