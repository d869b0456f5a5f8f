// The steps of the annual closing around its carry-forward, in the order ClotureA runs them.
#pragma once

#include "closing/annual/closingyear.h"

#include <QString>
#include <functional>

namespace kvb {

// The account archive made or brought up to date before the year is copied (so that the copy is
// not read into it); False, after its message, when it cannot be opened.
bool PrepareAccountArchive();
// Every account of the closed year, with its posted lines, goes into year.archive (when open).
void UpdateAccountArchive(const ClosingYear& year);

// From the closing accounts to the deletion of the lines left without an account: the account
// archive brought up to date, the property-management closing entry, the accounts carried
// forward, the settled ones and the rent and farm-lease records that have left purged, the year's
// counters and parameters reset. Run in one transaction by the caller, year.archive opened before
// it; year.placeholder is set for FinishReopening.
void CarryForwardAndPurge(ClosingYear& year);

// After the carry-forward: the tables optimised, the file compacted (its outcome not shown) and
// opened again through reopen, the links left without an account dropped, the old fee accounts
// moved to their new numbers, parameter 32 written.
void FinishReopening(const ClosingYear& year, const std::function<void(const QString&)>& reopen);

// Once the advance entries are posted: the account archive checked (parameter 313), then the
// accounts without a last movement take their latest archived line's date.
void CheckArchiveAfterReopening();

// The end message's second line, by edition.
QString ClosingEndSentence();

} // namespace kvb
