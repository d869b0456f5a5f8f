// The VAT of an operation of the ZUQ edition: the VAT account of a month, and the VAT row that
// follows a typed operation subject to VAT.
#pragma once

#include "entry/simplified/zuqrows.h"

namespace kvb {

// GetNumCptTVA: the VAT account (CPT.NUM, 0 when none) of an account at a date: parameter 34 for a
// "6" account, 36 for a "2" account, 35 otherwise; for any other than a "2" account the two-digit
// month of the date follows, or "13" before the start of the fiscal year (fee accounts take the month of
// the accounting date); the first six characters name the general account.
qint32 GetNumCptTVA(const QString& account, const QString& date);

// True when the operation's VAT goes against its debit account (a 6, 2 or 7 account).
bool ZuqVatOnDebitSide(const QString& debitCode);

// The VAT account of an operation at its chargeable-event date: that of its debit account when
// the VAT goes against it, else that of its credit account; 0 when none.
qint32 ZuqVatAccount(const QString& debitCode, const QString& creditCode, const QString& date);

// The VAT row of an operation (its number and piece) on its VAT account (ZuqVatAccount): rate in
// percent, vat the VAT amount.
ZuqRow ZuqVatRow(const ZuqRow& operation, const QString& debitCode, qint32 vatAccount, double rate, double vat);

// The VAT amount of an amount at a rate (percent): of a VAT-inclusive amount when inclusive.
double ZuqVatOf(double amount, double rate, bool inclusive);

// The VAT rate in force at a date, in percent.
double ZuqVatRateAt(const QString& date);

} // namespace kvb
