// The three repairs of a journal's reconciliation work table that the journal choice offers
// behind Ctrl: initialise at a date, reload from a date, drop duplicate work rows. Each runs in
// one transaction under the posting lock, so that a failure halfway leaves the table as it was.
#pragma once

#include <QDate>
#include <QList>
#include <QStringList>

namespace kvb {

// The journal's work rows dated before date (those "Paramétrer..." finds pending once it has
// cleared the rest): the first and last dates, invalid when there is none.
struct PendingRbqRange {
    QDate first, last;
};
PendingRbqRange PendingRbqRowsBefore(qint32 journal, const QDate& date);

// "Paramétrer...": everything of the journal from date on is loaded again unpointed; parameter 5
// goes back before the first entry from that date (1 when there is none); with dropPendingUpTo
// valid, the journal's rows dated up to it are dropped; the journal is rebuilt. False when the
// posting lock was not taken (nothing done).
bool InitialiseReconciliation(qint32 journal, const QDate& date, const QDate& dropPendingUpTo);

// Duplicate work rows: groups of one piece, date and journal holding more rows than the entry
// lines they copy (at least one line); the rows past the first ones, by NUM, are the duplicates.
struct RbqDuplicates {
    QStringList pieces; // each group's piece, in the order of the table by date, piece, journal
    QList<qint64> rows; // the NUMs to delete
};
RbqDuplicates FindRbqDuplicates();
// False when the posting lock was not taken (nothing deleted).
bool DeleteRbqRows(const QList<qint64>& rows);

// "Recharger...": what was pointed on the journal from date on becomes outstanding again, the
// journal's rows from date on are reloaded and the duplicates dropped. Answers the duplicates
// dropped; nullopt-like empty when the posting lock was not taken (then ran is false).
struct ReloadOutcome {
    bool ran = false;
    RbqDuplicates dropped;
};
ReloadOutcome ReloadReconciliation(qint32 journal, const QDate& date);

} // namespace kvb
