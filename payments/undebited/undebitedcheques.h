// The cheques issued and not yet debited: the lines of pieces "L…" still outstanding in RBQ, read
// in three set-based queries (the lines, the totals and first lines per cheque, the cheques the
// print log knows), never one query per row.
#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

namespace kvb {

struct UndebitedJournal {
    QString text; // JL, a blank, LIB
    qint32 number = 0;
};

// The bank journals whose cheques may be listed, by code.
QList<UndebitedJournal> UndebitedJournals();

struct UndebitedLine {
    qint32 num = 0; // RBQ.NUM
    qint32 journal = 0;
    QString piece;
    QDate date;
    double mt = 0;
    qint32 noEcr = 0;
    QString account; // code, a blank, name
    QString label;
    bool first = false;     // the cheque's first line (lowest NUM of the piece in its journal)
    bool totalKnown = false;
    double total = 0;       // the cheque's total over its journal's lines
    bool logged = false;    // the print log has a row for it, in any state
};

// The outstanding cheque lines of the journal (0: every one), issued before the date (none when
// it is not valid), journals of accounts 511 left out, in sort-key order.
QList<UndebitedLine> ListUndebitedCheques(qint32 journal, const QDate& before);

// The confirmed log row of the cheque printed on the line's date (LCRI.NUM), 0 when none.
qint32 UndebitedLogRow(const UndebitedLine& line);

struct UndebitedLetter {
    QString parameter; // "CHEQUE=" and the fields, tab-separated
    bool addressFromLog = false;
};

// The letter to the payee: number, date, amount ("???" when the total is unknown) and the address,
// the log row's when the cheque has one, else the account's last known one (read in the archive
// when the account is no longer in the year).
UndebitedLetter UndebitedLetterFor(const UndebitedLine& line);

} // namespace kvb
