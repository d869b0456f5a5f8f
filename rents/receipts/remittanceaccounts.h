// The accounts and rates a remittance to owners charges its fees and contribution on, read once
// per run at its posting date: the collected-VAT account of the month's parity, the two CRPCEN
// accounts, the VAT and CRPCEN rates, the fee income account of rents or of farm leases and the
// insurance-on-collections switch. The receipts with a delay and the collection posting share it.
#pragma once

#include "platform/vb/variant/variant.h"

#include <QString>

namespace kvb {

struct RemittanceAccounts {
    platform::Variant date;
    QString dateText; // "DD/MM/YYYY"
    qint32 crpcen6 = 0;
    qint32 crpcen4 = 0;
    double vatRate = 0; // fractions
    double crpRate = 0;
    qint32 vatAccount = 0;
    QString vatAccountNumber;
    bool insuranceOnCollections = false; // parameter 93
};

RemittanceAccounts ReadRemittanceAccounts(const QString& dateText);

// The general account (no class) numbered number; 0 for none or a blank number.
qint32 RemittanceGeneralAccount(const QString& number);

// The fee income account of rents (parameter 69) or of farm leases (parameter 105).
QString RemittanceFeeAccountNumber(bool rent);

} // namespace kvb
