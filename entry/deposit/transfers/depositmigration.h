// The move of the consigned cases from the old to the new deposit account: the 4119 accounts still
// holding money on the old DO with their client account and normalised CDC reference, the check of
// their total against the old DO journal, and the two orders of each account moved.
#pragma once

#include <QList>
#include <QString>
#include <functional>

namespace kvb {

// JFC_PAYS as the orders quote it: upper-cased, special characters blanked; unless noCheck (or
// empty), 13 digits get "A" in front, and a reference still not of 14 characters beginning with
// "A" or "F" gets "! " in front.
QString NormaliseCdcRef(const QString& ref, bool noCheck);

struct MigrationAccount {
    qint32 num4119 = 0;
    QString code4119, lib4119;
    QString created;  // DATECREA, else the date of its first line, "DD/MM/YYYY"
    QString caseText; // the client's code, then " / " and the case
    QString ref;      // normalised
    qint32 numCli = 0;
    QString codeCli, libCli;
    double debit = 0, credit = 0;
    double amount = 0; // CREDIT − DEBIT rounded
};

enum class MigrationOutcome {
    BankDetails,     // a journal's bank details are incomplete: message
    None,            // no account to move: message
    BalanceMismatch, // listed, but the total differs from the old DO journal: message
    Listed,
};

struct MigrationSearch {
    MigrationOutcome outcome = MigrationOutcome::None;
    QString message;
    QList<MigrationAccount> accounts;
};

// Lists the 4119 accounts in credit with no new-DO reference and no transfer request, by title;
// a 4119 account without a client account of its title gets a new 4110 one.
MigrationSearch SearchMigrationAccounts();

// The two orders of each selected 4119 account, its centralisation and its history row (action
// 101), in one transaction per account under the posting lock. When every listed account was
// moved, parameter 372 becomes "1"; answers whether it did.
bool ExecuteMigration(const QList<MigrationAccount>& listed, const QList<qint32>& selected,
                      const std::function<void(int, int)>& progress = {});

} // namespace kvb
