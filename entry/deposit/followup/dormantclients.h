// The client accounts whose credit balance has not moved for three months, each paired with its
// case's 4119 account: the search of the dormant-account follow-up, and the execution of the
// actions the user chose for them (transfer to the new deposit account, or postponement).
#pragma once

#include "entry/deposit/followup/vorelihisto.h"

#include <QDate>
#include <QList>
#include <QString>
#include <functional>

namespace kvb {

struct DormantClient {
    qint32 num = 0;
    QString code, lib;
    QString caseText; // AFF, then a tab and the 4119 code when one is paired
    QString aff, refNot, refClerc;
    QDate lastMovement;
    double debit = 0, credit = 0;
    qint32 num4119 = 0; // 0: none paired, the transfer makes one
    QString code4119, lib4119;
    double balance4119 = 0;
    QString oppositions;
};

enum class DormantSearchOutcome {
    NotUsed,     // the office does not use the follow-up: nothing said
    BankDetails, // a journal's bank details are incomplete: message
    Ambiguous,   // a client account pairs with several 4119 accounts: message
    Listed,      // clients (possibly none) listed
};

struct DormantSearch {
    DormantSearchOutcome outcome = DormantSearchOutcome::NotUsed;
    QString message;
    QDate limit; // the last movement of a listed account is on or before it
    QList<DormantClient> clients;
};

// Three calendar months before the accounting day.
QDate DormantLimit(const QDate& accountingDate);

// The notary and clerk references of REF: before and after its first "/" (all of it the clerk's
// without "/").
QPair<QString, QString> SplitDormantRef(const QString& ref);

// Lists the dormant client accounts by title; progress gets (n, total). Listing none empties
// parameter 423: the run of the day is over.
DormantSearch SearchDormantClients(const std::function<void(int, int)>& progress = {});

// An action chosen for a listed account; its code is the history's (voreliaction).
struct DormantAction {
    int code = voreliaction::Transferred;
    QString date; // "DD/MM/YYYY" or empty
    QString reason;
    qint32 num = 0; // the client account
};

struct DormantActionCounts {
    int transfer = 0, nextDay = 0, later = 0;
    int incomplete = 0; // accounts to transfer without a case
    int management = 0; // accounts to transfer of the management classes 4111 to 4114
};
DormantActionCounts CountDormantActions(const QList<DormantAction>& actions);

// The refusal when accounts to transfer have no case; the confirmation asked before executing.
QString DormantIncompleteMessage(int incomplete);
QString DormantConfirmation(const DormantActionCounts& counts);

// Executes the actions in order; progress gets (i, total). Each account's orders, fields and
// history row are written in one transaction, a transfer under the posting lock with its entry
// number read there. Then parameter 363 takes the accounting date and 423 is emptied.
void ExecuteDormantActions(const QList<DormantClient>& listed, const QList<DormantAction>& actions,
                           const std::function<void(int, int)>& progress = {});

} // namespace kvb
