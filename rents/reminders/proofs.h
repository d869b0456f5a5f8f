// The proofs reminder: the current leases whose insurance or maintenance proof is to be provided
// and due at the working date, with the texts the window and its printed list show.
#pragma once

#include "platform/db/files/database.h"

#include <QDate>
#include <QString>
#include <vector>

namespace kvb {

struct ProofRow {
    qint32 num = 0;     // BAIL.NUM
    qint32 tenantNum = 0;
    QString noBail;
    QString tenant;     // class, "-", number, blank, label
    QString owner;      // the same for the owner account
    QString insurance;  // "NON", the due date, or "?"
    QString maintenance;
};

// State 2 ("Non") gives "NON"; otherwise the due date "DD/MM/YYYY", or "?" without a valid date.
QString ProofText(int state, const QDate& due);

// Leases without an end date, with a tenant account, whose insurance or maintenance proof is to
// be provided (state 0) without a due date or due on or before workDate; by tenant label.
std::vector<ProofRow> ProofsToRemind(platform::db::Database db, const QDate& workDate);

// The print dialog titled title, then the list: per lease its number and tenant, the owner on
// the line below, the two proofs; a page holds 57 lines. Nothing when the dialog is cancelled.
void PrintProofsList(const std::vector<ProofRow>& rows, const QString& title);

} // namespace kvb
