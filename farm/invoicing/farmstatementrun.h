// "Relevés de facturation...": the statement of every farm tenant or owner account, in the order
// of their names, gathered into one document.
#pragma once

#include "farm/letters/farmstatement.h"

#include <QStringList>
#include <functional>

namespace kvb::farm {

struct FarmStatementRunResult {
    int letters = 0;
    QString document;        // native path, "" when no letter
    QStringList leftOut;     // "account: why"
    bool stopped = false;
};

// owners: class "4114", else tenants "4113". progress is told the share done and answers false to
// stop. Says "Il n'y a pas de facture à cette échéance !" when no statement was made.
FarmStatementRunResult RunFarmStatements(bool owners, const QString& date, bool withDetail, FarmStatementFilter filter,
                                         const std::function<bool(qint64 done, qint64 total)>& progress = {});

} // namespace kvb::farm
