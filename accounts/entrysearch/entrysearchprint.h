// The printed result of the entry search, "RECHERCHE D'ECRITURES": on each page the criteria of
// the search and the column headings, one row per line found with its debit or credit, and the
// totals after the last row. The caller asks the print dialog before and sends the job where it
// answered after.
#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>

namespace kvb {

struct EntrySearchPrintRow {
    qint32 noecr = 0;
    QDate date;
    QString user;     // the entry's user when a "Collaborateur" typed it, else empty
    QString account;  // account code, a blank and title
    QString piece;
    QString libelle;
    double amount = 0; // in the book currency: below 0 a debit
    QString transfer;  // "IBAN - BENEF" of the line's transfer when asked, empty otherwise
};

struct EntrySearchPrintPages {
    QString subtitle;      // the grid caption in upper case
    QStringList criteria;  // one line each, under "CRITERES DE RECHERCHE :"
    qint64 count = 0;      // rows to print, for the progress
};

// Fetches the next row into row; false at the end of the result.
using EntrySearchRowSource = std::function<bool(EntrySearchPrintRow& row)>;

// "RECHERCHE D'ECRITURES" opened, filled and closed as the current job, with the progress
// window's stop button read between rows; false when the user stopped it (the job is then left
// unclosed and must not be output).
bool PrintEntrySearch(const EntrySearchPrintPages& pages, const EntrySearchRowSource& next);

// A line's amount as printed: MT, converted at the other currency's rate for a line held in it
// (DEV 1), rounded through the amount format.
double EntrySearchPrintAmount(double mt, int dev);

} // namespace kvb
