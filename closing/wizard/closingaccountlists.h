// The three lists of accounts reviewed before the annual closing: settled general accounts to
// delete, settled client accounts to keep, client accounts to reopen in detail. Each choice is a
// flag of CPT (CLOSUP or CLOHIST) written at once, which the closing reads.
#pragma once

#include <QString>

namespace kvb {

struct ClosingAccountList {
    QString query;
    QString title;
    QString flagField;
    QString checkCaption;
};

// The rent and farm-lease classes left out of the client lists; a module not in use leaves its
// classes in.
QString RentClassExclusion(bool rentModule, bool farmModule);

// index 0 general accounts, 1 settled clients, 2 clients not settled.
ClosingAccountList ClosingAccountListAt(int index, const QString& exclusion);

// "Numéro" of a row: "CCCC-NNNNNN" for an auxiliary account, the eight-digit number otherwise.
QString ClosingAccountNumber(const QString& classe, const QString& ncpt);

// Flips the flag of the account (an empty flag counts as 0); the new value.
int ToggleClosingFlag(qint32 num, const QString& flagField);

} // namespace kvb
