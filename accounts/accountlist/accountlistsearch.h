// The search of the account list: the accounts of the planned queries that pass the date filters,
// each with its last movement, and the workstation's rows of SELTMP that tell the account windows
// which accounts are listed.
#pragma once

#include "accounts/accountlist/accountlistcriteria.h"
#include "platform/db/files/database.h"

#include <QDate>
#include <QString>
#include <vector>

namespace kvb {

struct AccountListRow {
    qint32 num = 0;
    QString ncpt;
    QString lib;        // LIB, then " / " AFF when the account has an affair name
    qint32 relance = 0;
    QDate lastMove;     // null without any movement
    QString ref;
    bool opposition = false;
    double debit = 0;
    double credit = 0;
    bool ticked = false;

    double Solde() const { return credit - debit; }
};

struct AccountListFilters {
    QDate lastEntryBefore;  // null: no filter
    // Leaves out an account with a fee note not settled, or a settle marker of its own notes dated
    // from this date; null: no filter.
    QDate feesSettledBefore;
    bool ignoreInterest = false;
};

struct AccountListResult {
    std::vector<AccountListRow> rows;
    bool stopped = false; // "Annuler" pressed in the progress window
};

// Deletes the workstation's SELTMP rows: the selection the account list keeps for the account
// windows, which the entry search empties too.
void ClearAccountListSelection(platform::db::Database db, int workstation);

// Runs the queries in turn, replaces the workstation's SELTMP rows by the accounts kept, and
// reports its progress in the installed progress window under caption, which may stop it.
AccountListResult SearchAccountList(platform::db::Database db, const AccountListPlan& plan,
                                    const AccountListFilters& filters, int workstation, const QString& caption);

} // namespace kvb
