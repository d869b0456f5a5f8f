// The end of a reconciliation confirmed: the statement printed into a job, archived under a new
// RBQIMP row ("Rbq\" + base + NUM on nine digits + ".RBQ", in the folder's numbered zip), and
// the pointing written for every line of each piece pointed: ECR.DTPT1, the piece's date in
// RBQ_DT, the inspection snapshot, the work rows removed. All of it succeeds or fails together,
// in one transaction under the posting lock.
#pragma once

#include "reconciliation/print/reconciliationprint.h"

namespace kvb {

// Adds the RBQIMP row of the reconciliation (limit date: lDateLim, else the accounting date) and
// archives the current print job under it. Answers the row's NUM. Runs inside the end's
// transaction.
qint64 AddRBQIMP(const ReconciliationPrintInput& input, const QDate& statementDate);

// The archive name of an RBQIMP row.
QString ReconciliationArchiveName(qint64 num);

// Prints the usual statement into a job and writes everything the confirmation writes. A failure
// leaves ECR, RBQ, RBQ_DT, RBQINSPECT and RBQIMP as they were, says so in French and answers false;
// RBQTMP keeps the pointing. False also when nothing is pointed.
bool ValidateReconciliation(const ReconciliationPrintInput& input);

// The window asks the main window to run the bank-reconciliation entry again at its next tick.
void RequestReconciliationReopen();
// Answers a pending request and clears it.
bool TakeReconciliationReopenRequest();

} // namespace kvb
