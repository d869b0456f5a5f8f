// The fee notes of a demonstration office's deeds: on the days deeds are signed, a sale, a gift or
// an estate's note made from the shipped template of its tariff, its bases typed as the fee
// window asks them, computed with its VAT, saved and carried into the accounts as the office's
// parameters ask (at once). A client is charged only what it holds.
#pragma once

#include "demo/democlients.h"
#include "demo/demorandom.h"

#include <QDate>
#include <QList>

namespace kvb {

class DemoFees {
public:
    // The templates are put into the data folder where missing, as the first start puts them.
    DemoFees(DemoRandom& random, const QList<DemoClient>& clients);

    // The day's notes (rank its place among the month's working days): true when one was posted.
    bool Day(const QDate& day, int rank);

private:
    bool note(const QDate& day);

    DemoRandom& random_;
    QList<DemoClient> clients_;
};

} // namespace kvb
