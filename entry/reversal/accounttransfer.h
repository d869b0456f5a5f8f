// The transfer of a client account used wrongly onto a new account: the new account made from
// the old one, the links moved, every line reversed on the old account and posted again on the
// new one, the two journal-95 marks, the old account closed for entry, then the centralisation,
// all in one transaction: a failure (thrown on) or a stop halfway leaves the books as they were.
// The caller holds the posting lock.
#pragma once

#include "platform/db/files/database.h"

#include <QDate>
#include <QString>
#include <functional>

namespace kvb {

// "ANNUL." + no-break space + "ECR. " + number + " DU " + "DD/MM/YYYY" + " - " + label.
QString TransferReversalLabel(qint32 noEcr, const QDate& date, const QString& label);
// The label of a line posted again on the new account, with the mark of its date.
QString TransferMarkLabel(const QDate& date, const QString& label);

// The account archive of the open database (Nothing when it cannot be opened), where a transfer
// finds the lines behind a carried-forward balance; installed by the archives, which sit above.
void InstallTransferArchive(std::function<platform::db::Database()> open);

// ContrepasseCompte: account accountNum (CPT.NUM) onto a new account titled newTitle; answers the
// new account's NUM, 0 when the account does not exist.
qint32 ContrepasseCompte(qint32 accountNum, const QString& newTitle);

} // namespace kvb
