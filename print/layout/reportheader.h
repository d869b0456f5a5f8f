// The header block at the top of every report page: program and version, office, page number,
// edition time, the framed title and subtitle, the accounting date and the last entry number.
// Both routines write into the current page of the current job; they open, end and close nothing.
#pragma once

#include "platform/db/files/database.h"

#include <QString>

namespace kvb {

// lastEntryMode: 0 the usual header, with the last entry number of the whole file; otherwise the
// frame also holds the last entry number up to the report date, and -1 leaves out the "Ecriture"
// line of the date block. The office name, the accounting date and the entry number come from db
// (none: the open database).
void PrintReportHeader(const QString& title, const QString& subtitle, qint16 page, bool showDate,
                       qint16 lastEntryMode, platform::db::Database db = {});

// The header's texts that come from db (none: the open database): a report of many pages reads
// them once.
struct ReportHeaderTexts {
    QString officeLine, dateText, entryNoText;
};
ReportHeaderTexts ReadReportHeaderTexts(qint16 lastEntryMode, platform::db::Database db = {});

// The same block from the caller's values: dateText is printed only when it reads as a date,
// entryNoText as it is given.
void DrawReportHeader(const QString& title, const QString& subtitle, qint16 page, const QString& officeLine,
                      const QString& dateText, const QString& entryNoText, bool showDate, qint16 lastEntryMode);

} // namespace kvb
