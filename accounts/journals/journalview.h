// The lines the journal consultation lists, the day its default view ends on, and the balance of a
// journal at the end of the period.
#pragma once

#include "accounts/journals/journalperiod.h"
#include "platform/vb/variant/variant.h"

#include <QList>
#include <QString>
#include <functional>

namespace kvb {

struct JlGenView {
    int journal = 0;             // 0: every journal ("Journal général")
    JlPeriod period;
    JlPeriodKind kind = JlPeriodKind::Mois;
    bool advanceEntry = false;   // the program is in advance-entry mode
    qint32 first = 0, last = 0;  // an entry-number range, both above 0 to count
};

struct JlGenQuery {
    QString sql;
    QList<platform::Variant> parameters;
};

// The lines of the view joined to their accounts (NUMLIGNE the line's key, DATELIGNE its date,
// CLASSE and NCPT its account's): posted lines first, then held EDI lines, then
// advance lines; advance lines only in the day view and in advance-entry mode.
JlGenQuery BuildJlGenQuery(const JlGenView& view);

// "=1204-1206" gives 1204 and 1206; anything else (no range, a number not above 0) false.
bool ParseJlGenRange(const QString& sInit, qint32& first, qint32& last);

// The day the default view ends on: the date of the last posted line (of the last advance line in
// advance-entry mode); the accounting date when there is none.
QDate JlGenLastDate(bool advanceEntry);

// Whether the program types in advance ("Saisie d'avance..." open): the entry folder, above this
// one, installs the question at start-up; until then it does not.
void InstallAdvanceEntryQuery(std::function<bool()> query);
bool ProgramInAdvanceEntry();

// The code of a line's account from the fields joined to it: NCPT for a general account (CLASSE
// empty or 0), else the class on four digits, "-", the number on six.
QString LineAccountCode(const QString& classe, const QString& ncpt);

// The journal's balance (DEBIT - CREDIT of its account row) less its posted lines dated after
// dateMax.
double JlGenBalance(int journal, const QDate& dateMax);

// True when the journal extract of the period is printed without the rights check: a collaborator
// (profile 5) looking at the one day that is the accounting date while it is a simplified day.
bool JlGenExtractOfSimplifiedDay(const QDate& dateMin, const QDate& dateMax);

} // namespace kvb
