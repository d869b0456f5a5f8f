// The names of the files that keep the closed years: the year copies "ANT\<base>DD-MM-YYYY.mdb",
// made at each annual closing, and the account archive "ANT\ARCH_<BASE>.MDB" that gathers the
// accounts and posted lines of every closed year. Low in the tree because the upgrade steps, the
// reports and the archive consultation all find these files.
#pragma once

#include <QDate>
#include <QList>
#include <QString>

namespace kvb {

// The base name of a database file: its name without ".MDB" (any case) and without a trailing
// date "DD-MM-YYYY", upper-cased. "ANT\KVB31-12-2009.mdb" gives "KVB".
QString GetArchBaseName(const QString& path);

// The ANT folder of the open database (native, with its final "/"): its folder's "ANT" folder, or
// its folder itself when a year copy is open.
QString ArchFolder();

// The account archive of the open database: "ARCH_" + its base name + ".MDB" in ArchFolder().
QString ArchDbPath();

// "ANT\--- ARCHIVE INACTIVE ---" of the data folder: while it exists the previous-year archive is
// deactivated (the general ledger then prints no earlier exercises).
QString ArchiveInactiveMarker();
bool ArchiveInactive();

// A date written "DD/MM/YYYY" (or "DD-MM-YYYY"); invalid when the text is no such date.
QDate ArchTextDate(const QString& text);

// One year the start-up year list offers: its kind ("ANT" for a year copy), its path and a
// description ending "du DD/MM/YYYY au DD/MM/YYYY".
struct ArchYearEntry {
    QString kind;
    QString path;
    QString label;
};

// The year copy whose year covers the month of date (twelve months earlier with previousYear),
// among years; a copy whose end falls 1 to 10 days before the month's last day still covers it
// when no copy covers it exactly. "XXX" when that is the open database; "" when the open
// database's parameter 311 is not a date. Without a covering copy, the default year-copy name.
QString GetArchPath(const QString& date, bool previousYear, const QList<ArchYearEntry>& years);

} // namespace kvb
