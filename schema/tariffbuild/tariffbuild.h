// The build of a vintage's article and tariff-value tables from the CSV files the tariff is typed in.
#pragma once

#include "platform/db/files/database.h"

#include <QString>
#include <QStringList>

namespace kvb {

struct TariffBuildSources {
    QString articles; // TAXENOT.csv / D2016_ARTICLES.csv
    QString values;   // TRANCHES.csv / D2016_TARIF.csv
    bool rejectFiles = true; // false for sources that cannot be written beside (the shipped tariff)
};

struct TariffBuildResult {
    bool built = false;   // false: the tables were left as they were (error says why)
    QString error;
    int articles = 0;     // rows of the article table
    int values = 0;       // rows of the value table
    int articleRejects = 0;
    int valueRejects = 0;
    QStringList messages; // the rejects' counts and the articles left without value, in French
};

// The reject file of a source: its path with ".csv" made "-REJET KVB.csv".
QString TariffRejectPath(const QString& source);

// Replaces the two tables of the vintage (1: 2016, 2: 2020) in the open accounting-year database
// by those the sources give; both files are read whole first, and the tables are replaced in one
// transaction, so an unreadable source or a failure leaves the former tables whole. The rejected
// lines are copied to each source's reject file.
TariffBuildResult BuildTarifTables(int millesime, const TariffBuildSources& sources);
// The same in the database given (a year being made, not yet the open one).
TariffBuildResult BuildTarifTables(platform::db::Database db, int millesime, const TariffBuildSources& sources);

} // namespace kvb
