// The monthly dashboard sent to the profession's statistics service: the months offered, the
// activity figures of the year before read from its closing database, the dashboard computed at
// the month's last day into its exchange file with the six activity figures, and the file sent
// through the EDI component.
#pragma once

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>

#include <array>
#include <optional>

namespace kvb {

struct DashboardMonth {
    QString caption; // "Mai 2024"
    int month = 0;
    int year = 0;
    // "Décembre" of the year before, offered in January.
    bool priorDecember = false;
};

struct DashboardMonths {
    QList<DashboardMonth> months;
    int selected = -1;
};

// The months up to the accounting date's (excluded unless at a year's end, or from the annual
// closing); in January also the December before.
DashboardMonths DashboardExportMonths(const QDate& accountingDate, bool closing);

// The month's last day; February has 29 days in a year divisible by 4.
QDate DashboardMonthEnd(int year, int month);

// The closing database of a year: "ANT\Kvb31-12-<year>.mdb" of the data folder (native path).
QString DashboardClosingDatabase(int year);

// The three activity figures, each as typed: deeds in the register (succession declarations
// apart), CRPCEN employees, succession declarations.
using DashboardFigures = std::array<QString, 3>;

// The year before's figures up to the same month, from its closing database; none without it.
std::optional<DashboardFigures> ReadPriorYearFigures(const DashboardMonth& month);

// The date the dashboard is computed for: the month's last day; a day after the accounting date
// goes back a year.
QDate DashboardExportDate(const DashboardMonth& month, const QDate& accountingDate);

// Computes the dashboard into "TDB_<stamp>.TXT" of the EDI exchange folder, adds the six figures
// (the year's, then the year before's) and sends it; false when the dashboard could not be
// computed or the service did not take it.
bool ExportMonthlyDashboard(const DashboardMonth& month, const QDate& accountingDate, const DashboardFigures& year,
                            const DashboardFigures& prior, const QDateTime& now);

} // namespace kvb
