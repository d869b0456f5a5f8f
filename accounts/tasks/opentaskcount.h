// How many tasks of an account are still to do, and how many of those are in alert: what the
// entry window's panel and the account's tasks tab show beside the account.
#pragma once

#include <QDate>
#include <QtGlobal>

namespace kvb {

struct OpenTaskCount {
    int open = 0;
    int inAlert = 0; // open tasks whose alert date is today or before
};

// CountOpenTasks: the tasks linked to account numLien that are not closed.
OpenTaskCount CountOpenTasks(qint32 numLien, const QDate& today);

} // namespace kvb
