// The archived reconciliations (FPtImp's logic): the RBQIMP rows of a journal or all within the
// floor date and a range of statement dates, their list and its print, and the reprint of one
// statement from its archived print job.
#pragma once

#include "reconciliation/archive/archivelist.h"

#include <QDate>
#include <QList>
#include <QString>

namespace kvb {

struct ArchivedReconciliation {
    qint64 num = 0;
    QString journal; // JL
    QString label;   // the journal's LIB
    qint32 noecr = 0;
    QDate date;      // the limit of the reconciliation
    double accountingBalance = 0;
    QDate statementDate;
    double bankBalance = 0;
};

// journal 0: every journal; from and to: statement dates, ignored when not dates.
QList<ArchivedReconciliation> ArchivedReconciliations(qint32 journal, const QString& from, const QString& to);

// The database file's name without its extension nor a trailing ten-character date.
QString ArchivedReconciliationBaseName(const QString& databasePath);
// The archived job's name: the reconciliation archive folder, the open database's base name, the
// number on nine digits, ".RBQ".
QString ArchivedReconciliationPath(qint64 num);

// The print dialog titled caption + " du journal " + JL + " au " + its date; then the archived job
// brought back as the current job and output, or "Cette édition n'existe plus dans l'archive !".
// False when cancelled or missing.
bool ReprintArchivedReconciliation(const ArchivedReconciliation& row, const QString& caption);

// The list print, titled caption in capitals: false when cancelled, empty or stopped.
bool PrintArchivedReconciliations(const QList<ArchivedReconciliation>& rows, const QString& caption, const QString& subtitle);

} // namespace kvb
