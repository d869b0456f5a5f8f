// The transfers paid from the collective client account 41430000 charged to the clients they were
// made for: each validated transfer line on 41430000 that names a client account (ECR.NUMLF) is
// reversed on 41430000 and posted on that client account, in journal 41, the day after.
#pragma once

#include <QString>

#include <functional>

namespace kvb {

// The monthly REAL sending check that every dispatch outside the test runs first: the
// declarations, which own it, install it here.
void InstallDispatchColisCheck(std::function<void()> check);

// test: true when lines validated on that date (a date text) wait to be dispatched; nothing is
// written. Otherwise, after the installed REAL sending check, on the accounting date only and for a CDCNet-EDI subscriber, posts the
// dispatch entries of that date in one transaction under the posting lock (the entry numbers
// taken under it), tells the user with the account's new balance, and answers true when any
// were posted. A second run finds nothing left: the source lines no longer name a client.
bool DispatchVrt41430000(const QString& date, bool test);

} // namespace kvb
