// The rent calendar of a lease: which rent period holds a date, on which date a period is called,
// and which call date follows. Computed from the lease's dates and codes alone; the rent features
// and the upgrade steps that set the leases' call dates share it.
#pragma once

#include "platform/db/recordset/recordset.h"
#include "platform/vb/variant/variant.h"

#include <QDate>
#include <QString>

namespace kvb {

// What the calendar reads of a lease (BAIL). A code a database does not hold yet counts 0.
struct LeaseCalendar {
    platform::Variant dtEntree;
    platform::Variant dtFin;
    platform::Variant dtAppel;
    int periodicite = 0;
    int terme = 0;       // 0 in arrears (called at the period's end), 1 in advance
    int aligneCivil = 0; // 1: quarters, half-years and years follow the calendar
    int avisDecale = 0;  // 0 first period prorated, 1 periods from the entry day, 2 second period prorated
};

// The calendar fields of the lease the recordset stands on; a field missing from the table counts
// 0 (codes) or Null (dates).
LeaseCalendar LeaseCalendarOf(const platform::db::Recordset& lease);

// The calendar from the fields' values however read (Null for a field the table lacks).
struct LeaseCalendarValues {
    platform::Variant dtEntree, dtFin, dtAppel, periodicite, terme, aligneCivil, avisDecale;
};
LeaseCalendar LeaseCalendarOf(const LeaseCalendarValues& values);

// The days of the date's month.
int GetJoursMois(const QDate& date);

// The date moved back to the first month of its civil period, when the lease follows the calendar.
QDate AlignDebutCivil(QDate date, int periodicite, int aligneCivil);

// The date falls in the month in which the lease's first (second) period is called.
bool IsMoisPremierAppel(const QDate& date, const platform::Variant& dtEntree, int periodicite, int terme, int aligneCivil);
bool IsMoisDeuxiemeAppel(const QDate& date, const platform::Variant& dtEntree, int periodicite, int terme, int aligneCivil);

// The period of the date is the lease's last.
bool IsDernierePeriode(const QDate& date, const platform::Variant& dtFin, int periodicite, int terme, int aligneCivil);

// The bounds of the rent period the date designates (in advance its start, in arrears its end).
// False, the bounds untouched, when the date is not one or the periodicity gives no months.
bool GetPeriodeBail(const LeaseCalendar& lease, const QDate& date, QDate& start, QDate& end);

// The call date current at the date, "DD/MM/YYYY": the last one whose issue day (leadDays
// before it) is on or before the date. Empty when the entry date is not a date or the
// periodicity gives no months. A call never falls on the end date: the lease's DTAPPEL stands.
QString GetDateAppelPeriode(const LeaseCalendar& lease, const QDate& date, int leadDays);

// The call date of the period that follows the period of the date text, which is normalised to
// "DD/MM/YYYY" when it is a date. Empty when there is none.
QString GetDateAppelSuivante(QString& date, const LeaseCalendar& lease, int leadDays);

} // namespace kvb
