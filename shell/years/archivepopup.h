// The previous-year copies as the account windows reach them: the items of the "Exercice..."
// popup (the open year, the office's archive, then one item per copy of kind "ANT"), the answer a
// click gives, and the most recent copy that holds an account.
#pragma once

#include "platform/db/files/database.h"
#include "shell/years/yearlistmodel.h"

#include <QString>
#include <vector>

namespace kvb {

// The open database's name in the data folder without its last four characters ("KVB" for
// "KVB.MDB").
QString CurrentDbBaseName(const QString& databasePath);

// A copy's file name: its path after the data folder and "ANT\".
QString ArchiveFileName(const QString& archivePath);

struct AntPopupItem {
    int index = 0;   // 4 on, one per kind-"ANT" entry in list order
    QString caption;
    QString path;
    bool made = false; // the two characters after the base name read as a day above 0
};

std::vector<AntPopupItem> AntPopupItems(const QList<ExerciceEntry>& entries, const QString& baseName);

// What the popup answers for the clicked item: the open year's path (1), "***" (2, "Archives..."),
// a copy's path (4 on), "" when dismissed.
QString AntPopupAnswer(int clicked, const std::vector<AntPopupItem>& items, const QString& currentPath);

// The date part of a copy's file name after the base name, "31/12/2009" for "KVB31122009.MDB";
// "" when the name does not start with the base name or the part is not a date.
QString ArchiveDatePart(const QString& fileName, const QString& baseName);

// The first copy, most recent first, that belongs to the open database and holds the account:
// answered open, its accounting date (parameter 2) in accountingDate. Nothing when none. Tests alone: road missing: the archive popup of an account.
platform::db::Database FindCptArchives(qint32 accountNum, QString& accountingDate, const QList<ExerciceEntry>& entries);

} // namespace kvb
