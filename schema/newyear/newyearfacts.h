// What a caller decides of a new office's year: its title and its dates. Everything else a new
// year holds is decided by newyeardb.h.
#pragma once

#include <QDate>
#include <QString>

namespace kvb {

struct NewYearFacts {
    QString office;      // parameter 1, the office's title
    QDate accountingDate; // parameter 2
    QDate reopeningDate;  // parameter 58, the first day of the year by default
};

// The year's first day: the reopening date, or the first of January of the accounting date's year.
inline QDate NewYearReopening(const NewYearFacts& facts)
{
    return facts.reopeningDate.isValid() ? facts.reopeningDate : QDate(facts.accountingDate.year(), 1, 1);
}

} // namespace kvb
