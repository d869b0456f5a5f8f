// The cheque deposit slip ("BORDEREAU DE REMISE DE CHEQUES A L'ENCAISSEMENT") in the open print
// job: the journal's address and account on the first page, 40 cheques a page numbered over the
// whole slip, each page's table framed over at least 30 rows on the last page, and the totals
// block with the reference and the date.
#pragma once

#include "payments/deposit/depositcheques.h"
#include "payments/deposit/depositjournal.h"

#include <QString>
#include <vector>

namespace kvb {

struct DepositSlipSettings {
    QString reference; // 7 digits
    QString date;      // the date box
    QString currency;  // the chosen currency's code
    bool otherCurrency = false;
};

struct DepositSlipPrinted {
    int cheques = 0;
    double total = 0; // of MT, as printed
};

DepositSlipPrinted WriteDepositSlipPages(const DepositJournal& journal, const std::vector<WaitingCheque>& cheques,
                                         const DepositSlipSettings& settings);

} // namespace kvb
