// The yearly indexation of farm leases: money rents by their department's index (kind 1) or
// housing rents by the I.R.L. of the rent-index store (kind 2). The leases due at a date or
// period, their new rents, the checks before memorising, the memorising of the revisions with the
// date of the last indexation (parameter 195 or 196), and its undo.
#pragma once

#include "farm/leases/farmlease.h"
#include "platform/db/files/database.h"

#include <QDate>
#include <QList>
#include <QString>

namespace kvb::farm {

enum class FarmIndexationKind { Fermages = 1, LoyersHabitation = 2 };

struct FarmIndexationRow {
    qint32 num = 0;
    QString noBail;
    QString tenant;
    QDate lastRevision;
    double current = 0; // money rent (kind 1)
    double newRent = 0; // 0 when it could not be computed
    double housing = 0; // housing rent (kind 2)
    QString newQuarter; // "Q/YYYY"; "" without a reference quarter
    bool quarterMissing = false;
    double newHousing = 0;
};

struct FarmIndexationList {
    QList<FarmIndexationRow> rows;
    QList<qint32> departments; // of the listed farm leases, in the order met
};

// The date a revision must be a year old at: the day after the date when invoicing by day
// (parameter 181 at 1), else the last day of the period's month.
QDate FarmIndexationReferenceDate(const QString& when, bool byDay);

// The money rent of the lease, before and after the indexation.
double IndexGetLoyer(const FarmLease& lease);
double IndexGetLoyerNew(const FarmLease& lease);
// One money line by its department's last two indices (or its last variation); 0 when the lease
// has no revision date or the department no index.
double IndexGetLoyerNewQT(qint32 numDep, double rent, const QDate& lastIndex);

// The current leases due at when ("DD/MM/YYYY" invoicing by day, "MM/YYYY" by period), for the
// department numbered nodep ("" for all).
FarmIndexationList FarmLeasesToIndex(platform::db::Database indices, const QString& when, FarmIndexationKind kind,
                                     const QString& nodep);

// The refusal before memorising, with its title: an index of a listed department a year old or
// more at the period (kind 1), a reference quarter without its index (kind 2); "" when none.
struct FarmIndexationRefusal {
    QString message;
    QString title;
};
FarmIndexationRefusal CheckFarmIndexation(const FarmIndexationList& list, const QString& when, FarmIndexationKind kind);

// Writes the new rents and revision dates of the rows whose new rent is known, and when as the
// last indexation with the leases revised; all or nothing.
void MemoriseFarmIndexation(const FarmIndexationList& list, const QString& when, FarmIndexationKind kind);

// The last indexation of that kind as the menu compares it ("" when none).
QString LastFarmIndexation(FarmIndexationKind kind);

// Puts back the leases the last indexation revised (or, for an indexation memorised without its
// leases, the leases whose revision date ends with when) and forgets it; all or nothing. Answers
// how many leases were restored.
int UndoFarmIndexation(FarmIndexationKind kind, const QString& when);

} // namespace kvb::farm
