// The search of the print log of receipts and letter-cheques: log rows joined to their entry line
// and account, by address, account, amount, date (each with its tolerance), kind and state, from
// the start date on; one query for the rows and one for the first log row of each entry line.
#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

namespace kvb {

// Log rows written while their entry had no number take the number their entry line has now.
void RepairLcriEntryNumbers();

struct PrintedKind {
    QString text; // "Reçus", or "Chèques - " + JL + " " + LIB
    qint32 journal = 0; // 0 for the receipts
};

// "Reçus" first, then the bank journals that print cheques.
QList<PrintedKind> PrintedKinds();

struct PrintedCriteria {
    bool byAddress = false;
    QString address;
    qint32 account = 0; // NUM of the account validated, 0 none
    QString accountText;
    bool byAmount = false;
    QString amount, amountTolerance; // as typed, read with ParseMt
    bool byDate = false;
    QString date, days; // DD/MM/YYYY, and the tolerated days
    qint32 kind = 0;  // PrintedKind::journal; 0 the receipts
    int state = 0;    // 0 every print, 1 confirmed, 2 cancelled
};

struct PrintedRow {
    qint32 lcriNum = 0;
    qint32 ecrNum = 0;
    qint32 noEcr = 0;
    QDate date;
    QString account; // shown: 8 digits, or class on 4 and number on 6, then the name
    QString accountCode;
    QString piece;
    QString address;
    double total = 0;
    int dev = 0;
    QString label;
    bool confirmed = false; // ETAT 1
    bool firstOfLine = true; // the entry line's first log row (always, under "Edités et validés")
};

struct PrintedResult {
    QList<PrintedRow> rows;
    QStringList criteria; // one line per criterion used, for the printed list
};

PrintedResult SearchPrintedLog(const PrintedCriteria& criteria, const QString& startText);

// "Aucune pièce trouvée", or the count and " pièce(s) trouvée(s)".
QString PrintedResultCaption(qsizetype rows);

} // namespace kvb
