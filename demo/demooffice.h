// The office's own money in a demonstration year: its share of the client deposit account (the
// fees and VAT charged to clients) moved to its current account at the start of each month, and
// the bills of its third parties paid from that account, their DAS2 code in the label as the entry
// window writes it. The chart receives the capital-gains tax account the client transfers post to
// and the expense accounts of the fees and commissions paid.
#pragma once

#include "demo/demolines.h"
#include "demo/demorandom.h"
#include "demo/demothirdparties.h"

#include <QDate>

namespace kvb {

class DemoOffice {
public:
    // The accounts and the third parties, saved as their windows save them.
    explicit DemoOffice(DemoRandom& random);

    const DemoThirdParties& ThirdParties() const { return parties_; }

    // The day's work (rank its place among the month's working days): true when it posted.
    bool Day(const QDate& day, int rank);

private:
    bool moveFees(const QDate& day);
    bool payBill(const DemoThirdParty& party);
    QString nextOrder();

    DemoRandom& random_;
    DemoThirdParties parties_;
    DemoJournal deposits_, office_;
    qint32 transit_ = 0, fees_ = 0, commissions_ = 0;
    int orders_ = 0;
};

} // namespace kvb
