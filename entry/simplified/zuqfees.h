// The collection fees of the ZUQ edition: the management fee an operation on a client account
// charges when "Honoraires d'encaissement" is ticked, its VAT and its CRPCEN contribution.
#pragma once

#include <QDate>

namespace kvb {

// GenereHonoGestion: writes the fee row (client against 706430) and the fee's VAT row (client
// against 445700) under one new number, and the CRPCEN row (parameter 30 against parameter 29)
// under the next. base is signed: positive when the client was credited. Nothing when 706430 or
// 445700 is missing or the fee rounds to 0,00. Call inside the posting's transaction.
void GenereHonoGestion(qint32 client, double base, double feeRate, double vatRate, const QDate& date);

// The CRPCEN contribution rate ("CRP") at the accounting date, as a fraction.
double ZuqCrpcenRate();

} // namespace kvb
