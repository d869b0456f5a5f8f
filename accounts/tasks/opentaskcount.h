// How many tasks are still to do, and how many of those are in alert: what the entry window's
// panel and the account windows show beside an account, and what the main window's reminder
// tells the current user.
#pragma once

#include <QDate>
#include <QtGlobal>

namespace kvb {

struct OpenTaskCount {
    int open = 0;
    int inAlert = 0; // open tasks whose alert date (else due date) is today or before
};

// CountOpenTasks: the open tasks (CLO 0 or empty) linked to account numLien; for numLien 0 or
// less, those whose recipient is the current user.
OpenTaskCount CountOpenTasks(qint32 numLien, const QDate& today);

} // namespace kvb
