// The directory handed over by the rent-management program as "TIERS-PFX.MDB" in the data folder:
// merged at the opening of a year (categories by name, third parties by code, parties and their
// account links with their numbers shifted by 30000), then deleted.
#pragma once

#include "platform/db/files/jetfile.h"

#include <QMap>
#include <QString>
#include <QStringList>

namespace kvb {

constexpr qint32 TiersImportShift = 30000;

// The tables the file must hold.
QStringList TiersImportTables();

// What a merge added, and the parties it left out: a shifted number already held by a party of
// another name, with that party's account links.
struct TiersImportReport {
    int categories = 0;
    int thirdParties = 0;
    int parties = 0;
    int links = 0;
    QStringList skipped;
};

// Merges the file's tables into the open year in one transaction: a failure writes nothing and is
// thrown on. Rows already there (same category name, same code, same shifted numbers) are kept.
TiersImportReport MergeTiersImport(const QMap<QString, platform::db::JetTable>& tables);

// The opening's step: nothing without the file. An unreadable file, or a merge that failed, stays
// in place and is told in a warning; a merged file is deleted, and the parties left out go to the
// activity journal.
void ImportTiersMdb(const QString& dataFolder);

} // namespace kvb
