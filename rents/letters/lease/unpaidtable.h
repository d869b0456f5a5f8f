// The unpaid items of a reminder or free-template letter, placed as RELANCE-DETAIL: the overdue
// call lines with what is left on them, the housing-benefit deduction, the reminder fee and the
// tenant's credit; the fee sentence of second reminders.
#pragma once

#include "platform/db/recordset/recordset.h"

#include <QString>

namespace kvb {

// The tenant's balance the letters use: CREDIT - DEBIT of the account, less its entries held in RECUDELAI
// (cheques received under a cashing delay, not yet cashed).
double RentLetterTenantBalance(qint32 tenant);

// Fills the table and its variables for the lease row; true when the letter belongs in the
// document (a total of at least 0.01, or any kind above 29).
bool FillUnpaidTable(const platform::db::Recordset& lease, qint32 tenant, int kind, bool withFee, double tenantBalance,
                     const QString& detailPath);

} // namespace kvb
