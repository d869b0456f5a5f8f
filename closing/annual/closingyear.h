// What one annual closing run works with, and the lines it writes to reopen the accounts.
#pragma once

#include "platform/db/files/database.h"
#include "platform/db/recordset/recordset.h"

#include <QDate>
#include <QHash>
#include <QString>
#include <functional>

namespace kvb {

struct ClosingYear {
    QDate closing;   // the accounting date the year closes on
    QDate reopening; // the first day of the new exercise
    qint32 ifuLevy = 0;   // the IFU levy account of parameter 379
    qint32 transfers = 0; // 58000000
    qint32 result = 0;    // 12000000
    qint32 ediTransfers = 0; // 41430000
    qint32 placeholder = 0;  // the account "000000" a new-calendar-year closing holds until its end
    // The accounts counted before the carry-forward and those it has handled so far: the share
    // its progress window shows.
    qint64 accountCount = 0;
    qint64 accountsDone = 0;
    // The account archive, opened before the carry-forward's transaction so that it takes part in
    // it: the closed year's accounts go into it only when the closing commits. Nothing when it
    // cannot be opened.
    platform::db::Database archive;

    // The reopening falls in another calendar year: the yearly purges and resets run.
    bool NewCalendarYear() const { return closing.year() != reopening.year(); }
};

// The caption of the closing's progress window, shown again after the steps with a window of their own.
QString AnnualClosingCaption();

// A carry-forward line: entry 1, posted, no piece, to centralise; dated day (the reopening
// unless a rule says otherwise), pointed on pointed when valid.
struct CarryLine {
    qint32 numCpt = 0;
    QString label;
    double mt = 0;
    QDate day;
    qint32 journal = 0;
    QDate pointed;
    // An owner's carried line takes a number at or below its last remittance (0: the next one).
    qint32 num = 0;
    QString codeLf;
    qint32 numLf = 0;
};
void AddCarryLine(const CarryLine& line);

// Adds an amount to a debit (negative, as its absolute value) or credit (the others) total.
void AddToSide(double mt, double& debit, double& credit);

// The rounded balance of every account's posted lines (advance and held EDI lines are never
// carried), read once.
QHash<qint32, double> PostedBalances();
void DeletePostedLines(qint32 numCpt);
void SetAccountTotals(qint32 numCpt, double debit, double credit);

// An account kept in detail: its posted lines, in entry, date and NUM order, stay when stays
// answers True for their row (NUM, NOECR, PIECE, MT, NUMLF, LIBELLE, DATE) and are rewritten as
// carry-forward lines of their date, counted on their side; the others are deleted. Answers the
// rounded sum of the deleted lines.
double KeepDetailLines(qint32 numCpt, const std::function<bool(const platform::db::Recordset&)>& stays, double& debit,
                       double& credit);

} // namespace kvb
