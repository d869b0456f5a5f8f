// The CDCNet-EDI transfers of a demonstration office: it subscribes to the CDC's EDI service at the
// start of its last month (the months before were reconciled from the bank's statement files),
// then pays some clients their funds by EDI transfer to their own bank, posted as the entry window
// posts an "E" piece. The bank's answer is taken as executed, as the validation's override does,
// and the transfers go to the EDI history.
#pragma once

#include "demo/democlients.h"
#include "demo/demolines.h"
#include "demo/demorandom.h"

#include <QDate>
#include <QList>

namespace kvb {

class DemoTransfers {
public:
    // last: the last working day posted.
    DemoTransfers(DemoRandom& random, const QList<DemoClient>& clients, const QDate& last);

    // The day's subscription and transfers (rank its place among the month's working days): true
    // when it posted.
    bool Day(const QDate& day, int rank);

private:
    bool pay(const DemoClient& client, const QDate& day);

    DemoRandom& random_;
    QList<DemoClient> clients_;
    DemoJournal deposits_;
    QDate last_;
};

} // namespace kvb
