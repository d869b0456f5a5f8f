// The tasks a demonstration office's notaries and clerks give one another about their clients'
// matters, written on the day they are given and closed by their recipient once done, as the task
// dialog stores them; some stay open, a few of them past their alert date.
#pragma once

#include "demo/democlients.h"
#include "demo/demorandom.h"
#include "tasks/records/taskrecord.h"

#include <QDate>
#include <QList>

namespace kvb {

class DemoTasks {
public:
    DemoTasks(DemoRandom& random, const QList<DemoClient>& clients);

    // The day's tasks given and closed (rank its place among the month's working days).
    void Day(const QDate& day, int rank);

private:
    void give(const QDate& day);

    DemoRandom& random_;
    QList<DemoClient> clients_;
    QList<TaskRecord> open_;
};

} // namespace kvb
