// The monthly REAL parcels the office owes the CSN's FICEN system: one COLISREAL row per month
// from the start month (parameter 370) to the month before the accounting date's, each with its
// documents in COLISREAL_ITEM (type 1 the monthly dashboard, type 2 from 2013 the quarterly
// statistical report in the last month of a quarter) and their sending states.
#pragma once

#include <QDate>
#include <QString>

#include <optional>

namespace kvb {

// The parcel calendar (InitDB): on the first run the start is set (parameter 370, the later of
// 01/01/2009 and the first daily closing; parameter 371 the accounting date), unsent parcels
// older than the start are dropped, every month's parcel and items are made, a month folder left
// with files by a parcel made anew is cleared, and duplicate dates are removed. Answers the
// caption "A partir de MM/YYYY".
QString InitColisCalendar();

// A month is closed when the books covering its last day (the open year or a copy of ANT\) hold a
// daily closing on or before it. The latest such closing as "DD/MM/YYYY" (GetDateDernierJourMois);
// without one, the date itself, or "???" with test.
QString GetDateDernierJourMois(const QString& date, bool test);

// Some parcel not completely sent belongs to a closed month.
bool HasUnsentClosedMonth();

// Some parcel is not completely sent (ExistsNotSent).
bool ExistsNotSent();

// MajEtatColis: the items' states rolled up into parcel num: all sent makes it 100 with their
// latest sending date (and clears BAD unless stayBad); otherwise 0, but a parcel at 100 stays.
void MajEtatColis(qint32 num, bool stayBad);

// The books that cover date: the first of the open year and the year copies of ANT\ whose
// reopening date is on or before it and whose accounting date is on or after it.
struct ColisBooks {
    QString path;
    bool current = false; // the open year, used through its connection
};
std::optional<ColisBooks> ColisCoveringBooks(const QDate& date);

// The last day of the month of date.
QDate ColisMonthEnd(const QDate& date);

} // namespace kvb
