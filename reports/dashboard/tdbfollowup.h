// What the dashboard follow-up charts are made of: the lines and their codes, the months of a
// period, the bars of a month (a bar per day) or of the year (a bar per month), the chart data
// text and the value list read back from it.
#pragma once

#include <QDate>
#include <QList>
#include <QString>

namespace kvb {

inline constexpr int TdbFollowUpLineCount = 10;

struct TdbFollowUpLine {
    QString title;
    QString code;
};

// The line of an index 0 to 9; oldDashboard when the period starts before the dashboard start
// (version 0), where B, C, D, K and the result take their old codes.
TdbFollowUpLine TdbFollowUpLineOf(int index, bool oldDashboard);

// The part of month of year inside from..to; false when the month is not wholly analysed.
bool TdbFollowUpMonth(int year, int month, const QDate& from, const QDate& to, QDate& start, QDate& end);

// One stored value of a month.
struct TdbFollowUpValue {
    QDate day;
    double value = 0;
    bool simplifiedDay = false; // said after the day number on line C only
};

struct TdbChartItem {
    QString label;
    QString value; // in the amount format
};

// A bar per day up to the last stored value, the days between at zero.
QList<TdbChartItem> TdbDailyItems(const QList<TdbFollowUpValue>& values, bool showSimplified);

// A bar per month: "<day> <short month>" of its last value, the short month alone without one.
QList<TdbChartItem> TdbMonthlyItems(int year, const double (&values)[12], const QString (&days)[12]);

// "=" and the items "<label>=<value>" each followed by the character of code 1, then a tab.
QString TdbChartData(const QList<TdbChartItem>& items);

// The items of a chart data text that the value list prints: no empty label, no zero value.
QList<TdbChartItem> TdbChartValueItems(const QString& data);

// "Analyse quotidienne du …", "Analyse mensuelle du …" and the option's words.
QString TdbFollowUpSubtitle(bool monthEndOnly, const QDate& from, const QDate& to, int option);

// The subtitle of the "NÉANT" page: the last analysed month's, starting on 1 January.
QString TdbNoValueSubtitle(const QString& lastSubtitle, int year);

} // namespace kvb
