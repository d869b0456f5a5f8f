// The cheques waiting in table CHEQUE that a deposit on a journal may take: those of the
// workstation's series in the entry window's state (advance entries or posted ones), of one
// currency unless any currency is asked for (Ctrl held as the list opens). A client-funds journal
// takes every cheque but the office's own (those of the journal of parameter 161); any other bank
// journal only the office's.
#pragma once

#include "payments/deposit/depositjournal.h"

#include <QString>
#include <vector>

namespace kvb {

struct WaitingCheque {
    qint32 num = 0;
    QString drawer;     // TIREUR
    QString bank;       // TIRE
    QString payableAt;  // PAYABLE
    QString number;     // NOCHEQUE
    double amount = 0;  // MT, in the cheque's own currency
    double bookAmount = 0; // MTF, in the accounting currency
};

struct WaitingChequeFilter {
    bool otherCurrency = false; // EURO = 1
    bool anyCurrency = false;
    bool advanceMode = false;
    int series = 1;
};

std::vector<WaitingCheque> ReadWaitingCheques(const DepositJournal& journal, const WaitingChequeFilter& filter);

} // namespace kvb
