// The CDCNet-EDI statements received (FReleveImp's logic): the RELEVESEDI rows of a journal or
// all within the floor date and a range of statement dates, their list's print, the reprint of
// one statement from its archived copy (rewriting RELEVE, so under the reconciliation's lock), and
// its XML file opened with the desktop's program.
#pragma once

#include "accounts/bank/edistatementanswer.h"

#include <QDate>
#include <QList>
#include <QString>

namespace kvb {

struct ReceivedEdiStatement {
    qint64 num = 0;
    QString journal; // JL
    QString label;   // the journal's LIB
    qint32 noecr = 0;
    QDate date;      // the accounting date of the download
    QDate statementDate;
    double oldBalance = 0;
    double newBalance = 0;
    QString fileName; // the archived XML statement
};

// journal 0: every journal; from and to: statement dates, ignored when not dates.
QList<ReceivedEdiStatement> ReceivedEdiStatements(qint32 journal, const QString& from, const QString& to);

// The piece an archived operation is shown with: none for a credit, a reference beginning with
// "P" or an unknown one; "E" and the last 7 characters of a 13-character reference; "P0000000"
// for a direct debit; "B" and the number of a deposit slip named in the label.
QString ArchivedEdiStatementPiece(const EdiStatementLine& line);

// RELEVE rewritten, in one transaction, with the statement as records "01", "04" and "07"; false,
// with RELEVE untouched, when it has no operation.
bool LoadArchivedEdiStatement(const EdiStatement& statement);

// "Imprimer l'état sélectionné": the text copy brought back from the archive, RELEVE rewritten
// under lock record 7, then the print dialog and the statement. False when something stopped it
// (its message shown).
bool ReprintReceivedEdiStatement(const ReceivedEdiStatement& row);

// "XML...": the archived XML file brought back and opened by the desktop's program.
void OpenReceivedEdiStatementXml(const ReceivedEdiStatement& row);

// The list print, titled caption in capitals: false when cancelled, empty or stopped.
bool PrintReceivedEdiStatements(const QList<ReceivedEdiStatement>& rows, const QString& caption, const QString& subtitle);

} // namespace kvb
