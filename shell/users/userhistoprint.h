// The activity journal's print: the criteria at the head of each page, then one line per
// journal row (the date, author and operation only on the first line of an operation), or
// "NÉANT" for an empty result. The caller asks the print dialog and dispatches the job.
#pragma once

#include "shell/users/userhistosearch.h"

namespace kvb {

// The criteria as the window shows them.
struct UserHistoPrintHead {
    QString title;
    QString subtitle;
    QString kindText;
    QString user;
    QString from;
    QString to;
};

// The line of the dates: which of the two fields hold a date says its wording.
QString UserHistoDatesLine(const QString& from, const QString& to);

// Opens the job, writes its pages and closes it.
void PrintUserHisto(const UserHistoPrintHead& head, const QList<UserHistoRow>& rows);

} // namespace kvb
