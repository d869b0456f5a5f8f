// The steps of the annual closing around its carry-forward, in the order ClotureA runs them.
#pragma once

#include "closing/annual/closingyear.h"

#include <QString>
#include <functional>

namespace kvb {

// The account archive made or brought up to date before the year is copied (so that the copy is
// not read into it); False, after its message, when it cannot be opened.
bool PrepareAccountArchive();
// The general accounts the closing posts to, created when missing, and "47110000" given to the
// first general account of journal 00 when no account holds it. Run on the year before the archive
// takes it, and on a scratch copy of the closed year's copy when the archive takes the year from it.
void AddClosingAccounts(platform::db::Database db);
// Every account of the closed year, with its posted lines, goes into year.archive (when open).
void UpdateAccountArchive(const ClosingYear& year);
// The lines of the account archive (0 when it is Nothing).
qint32 AccountArchiveLines(platform::db::Database archive);

// From the closing accounts to the deletion of the lines left without an account: the account
// archive brought up to date, the property-management closing entry, the accounts carried
// forward, the settled ones and the rent and farm-lease records that have left purged, the year's
// counters and parameters reset. Run in one transaction by the caller, year.archive opened before
// it; year.placeholder is set for TidyReopenedYear.
void CarryForwardAndPurge(ClosingYear& year);

// After the carry-forward: the tables optimised, the file compacted (its outcome not shown) and
// opened again through reopen. Run again, it compacts again.
void CompactReopenedYear(const std::function<void(const QString&)>& reopen);

// Then the placeholder account and the links left without an account dropped, the closed tasks of
// before the closed year deleted, the old fee accounts moved to their new numbers, parameter 32
// written. Run in the caller's transaction; run again, it finds nothing left to do.
void TidyReopenedYear(const ClosingYear& year);

// Once the advance entries are posted: the account archive checked (parameter 313), then the
// accounts without a last movement take their latest archived line's date, in one transaction
// with alsoCommitted.
void CheckArchiveAfterReopening(const std::function<void()>& alsoCommitted);

// The end message's second line, by edition.
QString ClosingEndSentence();

} // namespace kvb
