// The bank details a transfer for an account may be paid through: the account's own IBAN and
// those of its parties (not beneficiaries, not deleted), a deposit-bank CAV or DCN account only
// on the journal that pays through it.
#pragma once

#include <QString>
#include <vector>

namespace kvb {

struct PayeeIban {
    QString text;       // as the list shows it
    qint32 numInterv;   // 0 for the account's own details
};

struct PayeeIbanChoices {
    bool accountFound = false;
    QString caption; // "Multiples IBAN attachés au compte <code> <title>"
    std::vector<PayeeIban> items;
};

// The choices for the account num paid on the journal journalCode.
PayeeIbanChoices ReadPayeeIbans(qint32 num, const QString& journalCode);

} // namespace kvb
