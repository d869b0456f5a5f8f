// What the accounting menu decides before the bank reconciliation and the land-registry pointing
// windows open: the rights, whether the loading is limited, the caption, the queries of the
// lines, of the piece totals and of the journal balance at the limit, and the texts the user is
// shown. The windows themselves take these answers; nothing here draws or locks.
#pragma once

#include "platform/vb/variant/variant.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

namespace kvb {

struct ReconciliationQuery {
    QString sql;
    QList<platform::Variant> parameters;
};

// Both pointing windows need the reconciliation right (COMPTA1) of the current user; without it
// the refusal is shown ("Interdit") and the answer is false.
bool CheckReconciliationRight();
bool CheckLandRegistryRight();

// Cheque letters or receipts left to print, or transfer slips left to print or validate: the
// loading stops at the last entry already loaded (parameter 5) and the table is not rebuilt.
bool ReconciliationLimitedToLoadedEntry(bool lettersOrReceiptsLeft, bool slipsLeft);

// The bank journal chosen and how its lines are limited.
struct ReconciliationRequest {
    QString journal;          // JL of the journal row, two digits
    QString label;            // its LIB
    double balance = 0;       // its CREDIT - DEBIT
    QString baseCaption;      // the window's caption before the journal is named
    QDate limitDate;          // typed in the chooser; invalid when none
    bool limitedToEntry = false;
    qint32 lastLoadedEntry = 0; // parameter 5
    bool sortByRbqTri = true;   // parameter 217 other than 0
};

struct ReconciliationPlan {
    QString caption;
    QDate limitDate;                 // lDateLim: set only by a typed date
    ReconciliationQuery lines;       // sData1
    ReconciliationQuery pieceTotals; // Data2
    // The posted amount to take off the journal's balance ("TOT"); empty sql when nothing is.
    ReconciliationQuery laterTotal;
};

// A typed date wins over the entry limit and filters the lines, the totals and the balance alike.
ReconciliationPlan PlanReconciliation(const ReconciliationRequest& request);

// The journal's balance at the limit of the plan, over the open database.
double ReconciliationBalance(const ReconciliationRequest& request, const ReconciliationPlan& plan);

// A CDC journal (bank code 40031) of an office subscribing to CDCNet-EDI gets "Relevé EDI".
bool ReconciliationShowsEdiStatement(const QString& bankCode, bool ediSubscriber);

// Shown once the window is open, when the loading was limited by pending prints.
QString ReconciliationLimitedNotice(qint32 lastLoadedEntry);

// The chooser left without a journal: the journals whose limit date is imposed (one "- JL LIB"
// line each) that must be pointed for the statements of parameter 411; "" when none.
QString JournalsToPointNotice(const QStringList& journals, const QString& statementsDate);

// The land-registry dialog's answer turned into what the pointing window is given.
struct LandRegistryChoice {
    QString endDate;      // sDateFIN: the typed end date, "" when it is not a date
    QString account;      // lCpt: the first 8 characters of the chosen entry
    QString realCaption;  // Label1(4)
};
LandRegistryChoice ChooseLandRegistry(const QString& endDateText, const QString& chosenEntry,
                                      const QString& realDateText);

QString LandRegistryNoAccountMessage();
QString ModuleInUseMessage();

} // namespace kvb
