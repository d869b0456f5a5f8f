// What the remittance to one owner proposes once the owner is named: the owner's lines since the
// last remittance with what stays at the office and what is to remit, the balances, the default
// remittance line, the payment mode and journal, and the payee's address and bank details from
// the account. The one-owner window shows it; the batch remittance posts it unchanged.
#pragma once

#include "rents/remittance/ownerremittance.h"

#include <QStringList>

#include <vector>

namespace kvb {

struct OwnerAccountLine {
    QString date;  // "DD/MM"
    QString label;
    double mt = 0; // old-currency lines converted
    bool keptBack = false;
};

struct OwnerRemittanceLoad {
    OwnerRemittance proposal;
    bool farm = false;        // a farm-lease owner (class 4114): nothing kept back
    double balance = 0;       // CREDIT - DEBIT, with the lines typed in advance in advance entry
    double fixed = 0;         // PROP_FIXE
    double debit = 0;
    double credit = 0;
    double keptBack = 0;      // "A garder"
    double toRemit = 0;       // "A reverser"
    double report = 0;        // the balance before the listed lines
    int periodicity = 0;      // PROP_PER, 5 = never
    std::vector<OwnerAccountLine> lines;
    // The fourteen address, payee and bank fields as loaded, and the account's own address with
    // the bank fields, TAB after each item (the address menu's entries).
    QString coordLoaded;
    QString coordAccount;
};

// The default journal of each payment mode: "01", the bank journal of the management (parameter
// 84 rents, 110 farm leases) twice, "41".
QStringList RemittanceJournals(bool farm);

// The target field of a remittance to another account: its code and label; "" when not found.
QString RemittanceTargetText(qint32 account);

// The owner's lines above the marker (posted only, unless advance), and all the rest. An owner
// that does not exist gives an empty load.
OwnerRemittanceLoad LoadOwnerRemittance(qint32 owner, qint32 marker, bool advance);

// The owner's bank fields from the account: bank code, branch code, account number, key, bank,
// branch, beneficiary, and IBAN, BIC, country through the payment-detail parser.
void LoadOwnerBankDetails(qint32 owner, RemittancePayee& payee);

} // namespace kvb
