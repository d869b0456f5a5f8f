// The bank reconciliation of one journal as the journal chooser plans it: the caption, the
// queries of the lines, of the piece totals and of the journal balance at the limit.
#pragma once

#include "platform/vb/variant/variant.h"

#include <QDate>
#include <QList>
#include <QString>

namespace kvb {

struct ReconciliationQuery {
    QString sql;
    QList<platform::Variant> parameters;
};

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

} // namespace kvb
