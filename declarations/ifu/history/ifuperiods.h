// The periods the IFU history window offers: the years of the levy rows and their months up to the
// accounting date, and the first and last day of the period chosen in them.
#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

namespace kvb {

struct IfuPeriodLists {
    QStringList months; // "MM/YYYY"
    QStringList years;  // "YYYY"
    int month = -1;     // the latest month not after the accounting date
    int year = -1;      // the oldest year
};

// From the oldest to the newest IFU_IMPOT row: each year and its twelve months, the months that
// begin after accountingDate dropped from the end. An empty table gives empty lists.
IfuPeriodLists LoadIfuPeriodLists(const QDate& accountingDate);

struct IfuPeriod {
    bool annual = false;
    QDate first, last; // both included
    QString label;     // "MM/YYYY" of a month, "YYYY" of a year
};

// A month "MM/YYYY", or January of the accounting date's year when it is empty; a year "YYYY", or
// the accounting date's year when it is empty.
IfuPeriod IfuChosenPeriod(bool annual, const QString& month, const QString& year, const QDate& accountingDate);

// Parameter 2 as a date.
QDate IfuAccountingDate();

} // namespace kvb
