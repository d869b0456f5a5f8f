// What the farm letters write in their invoice rows and how they count payments: quantities as
// fractions, land-tax shares and fee rates as percentages, amounts received on a call.
#pragma once

#include <QString>
#include <QtGlobal>

namespace kvb {

// A quantity: "1/3" for a fraction, as is from 0.01, "" below.
QString FarmQuantityText(double qt);
// FAC-QT of an invoice line: "1/3" for a fraction (not a land-tax line), a land-tax share between
// 0 and 1 (or negative) as a percentage, a quantity of 0.01 or more as is, "" otherwise.
QString FarmInvoiceQuantityText(const QString& code, double qt);
// FAC-PRIX: the price, with " %" on a fee line; "" below 0.01.
QString FarmInvoicePriceText(const QString& code, double prix);
// FAC-MT: the amount; "" below 0.01.
QString FarmInvoiceAmountText(double mt);

// The amount formatted and read back, as the farm letters round.
double FarmRounded(double amount);

// What was paid from the sums of a call's lines in the other currency and in the book currency.
double FarmReceived(double otherCurrency, double book);
// What the tenant paid on a call: its lines in the other currency at the rate, plus those in the
// book currency, rounded.
double FarmCallReceived(qint32 tenant, qint32 call);

} // namespace kvb
