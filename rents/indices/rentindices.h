// The rent indices' store and lookup: the table INDICE of "Gestion\Indice.MDB", one row per
// quarter and state, keyed "YYYY/Q" ("P" appended for provisional values), read by quarter texts
// written "Q/YYYY" ("P" likewise).
#pragma once

#include "platform/db/files/database.h"

#include <QDate>
#include <QString>
#include <functional>

namespace kvb {

// The kinds of index, as leases number them (TYPEINDICE).
enum class RentIndexKind { Icc = 0, Irl = 1, Ilc = 2, Ilat = 3 };

// The column of a kind: INDICE, MOYEN, ILC, ILAT; any other kind reads INDICE.
QString RentIndexColumn(int kind);

// "3/2023" → "2023/3" and back, by position; a trailing "P" is dropped before and put back after.
QString QuarterKeyOfText(const QString& quarterText);
QString QuarterTextOfKey(const QString& key);
bool IsProvisionalQuarter(const QString& quarter);

// The quarter after "Q/YYYY" (4/2024 → 1/2025), and the quarter of a date.
QString NextQuarterText(const QString& quarterText);
QString QuarterTextOfDate(const QDate& date);

// GetIndiceTrimestre: the value of kind for the quarter, the final row before the provisional
// one; 0 when no row matches. quarterText becomes the quarter of the row found ("P" when it was
// the provisional one) and is left alone when none matched.
double GetIndiceTrimestre(platform::db::Database indices, QString& quarterText, int kind);

// The store the rent computations read (the rent call's provisional index made final), as the
// program keeps it open; installed by the rent windows, Nothing until then.
void InstallRentIndexStore(std::function<platform::db::Database()> store);
platform::db::Database RentIndexStore();

// The store at path opened; made with an empty INDICE table first when the file is missing, so
// that a new data folder can type its indices. Errors of the open go to the caller.
platform::db::Database OpenRentIndexStore(const QString& path);

} // namespace kvb
