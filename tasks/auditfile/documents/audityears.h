// The closed accounting years a period of the audit documents reaches: each year copy of the open
// database's office whose year overlaps the period, in the order of their starts, with its share
// of the period (its start or the period's, its accounting date or the period's end).
#pragma once

#include "core/records/year/archivenames.h"

#include <QDate>
#include <QList>
#include <QString>

namespace kvb {

struct AuditYear {
    QString path;
    QDate start, end;
};

// years: the program's database list; start and end: the period.
QList<AuditYear> GetDBToDo(const QDate& start, const QDate& end, const QList<ArchYearEntry>& years);

// The same over the program's list (ProgramYears).
QList<AuditYear> GetDBToDo(const QDate& start, const QDate& end);

} // namespace kvb
