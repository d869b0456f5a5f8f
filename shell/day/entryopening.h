// The decisions of the opening of the entry window, which on the main post is also the change of
// the accounting day: the date proposed, whether the day is closed, the parameters a new day sets,
// the bank journals left without reconciliation for 15 days, and the window's caption.
#pragma once

#include <QDate>
#include <QString>

namespace kvb {

// The date the dialogue proposes. In advance mode: parameter 149 (parameter 2 when empty), and
// the day after the accounting date when it is not after it. Otherwise parameter 2.
QString ProposedEntryDate(bool advanceMode, const QString& accountingDate, const QString& advanceDate);

// The chosen day is already closed: the last posted entry is the last one closed (parameter 4)
// and the last posted line is of that day.
bool EntryDayClosed(qint32 lastPostedNo, const QString& lastClosedNo, const QDate& lastPostedDate,
                    const QString& chosenDate);

// What a confirmed date of normal entry on the main post writes.
struct DayStartWrites {
    bool dateSet = false;      // the start-of-day work runs
    bool simplifiedDay = false; // parameter 349 becomes 1 (and the user is told), else 0 and 423 "1"
};
DayStartWrites DecideDayStart(const QString& chosenDate, const QString& accountingDate, const QString& pendingDeposit,
                              int profile, bool accountantTyped);

// The bank journals of parameters 63 and 200 (accounts of root 5412, 53 and 511 left out) whose
// last reconciliation import is 15 days old or more on the accounting date: one CR LF + "JL - LIB"
// per journal; "" when none. A journal never imported is not listed.
QString StaleReconciliationJournals(const QString& dcnJournal, const QString& officeJournal, const QDate& accountingDate);
QString ReconciliationReminderQuestion(const QString& journals);
QString ReconciliationReminderTitle(const QString& newDate);

// The caption of the entry window. Advance mode: simplified when collaborators typed and no
// accountant did, or for a collaborator on a day nobody typed on (tellSimplified then True).
QString EntryWindowCaption(bool advanceMode, const QString& date, const QString& mainCaption, int profile,
                           bool collaboratorTyped, bool accountantTyped, bool& tellSimplified);

} // namespace kvb
