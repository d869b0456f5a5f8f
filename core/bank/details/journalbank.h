// The bank details of a journal, held by the bank account (CPT) attached to it.
#pragma once

#include <QString>

namespace kvb {

struct JlBankDetails {
    QString bank;
    QString branch;
    QString account;
    QString key;
    QString bankName;
    QString agency;
    QString iban;
    QString bic;
    int format = 0; // 0 RIB, 1 IBAN
};

// The BQ_ fields of the account whose JL is the journal code written on two digits ("3" and
// "03" are one journal); all empty and format 0 when no account carries that journal. Errors of
// the database go to the caller.
JlBankDetails GetJlBankDetails(const QString& journalCode);

// The journal's bank code, branch code, account number and key are all filled.
bool IsJlBankComplete(const QString& journalCode);

// The refusal of a deposit-bank journal whose bank details are not complete, naming it; empty
// when they are.
QString JlBankRefusal(const QString& journalCode);

} // namespace kvb
