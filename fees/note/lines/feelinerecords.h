// The records behind a fee note's lines (LIGNES_TAXE): the open line that defines a line, the
// increments that invoice its changes, the marker of a note settled without a new invoice; and
// the lines rebuilt from them, for the note itself or for one of its invoices.
#pragma once

#include "fees/note/feenote.h"

namespace kvb {

// One LIGNES_TAXE row, as a save writes it (NUM and DATEKVB are the save's).
struct FeeLineRecord {
    qint32 num = 0;
    QString invoice;  // NUMFAC: "" for an open line, "F…"/"A…" for an increment
    QString account;  // CPT
    QString label;    // LIB
    QString quantity; // QTBASE
    QString tariff;   // STAT
    QString series;   // SERIE
    QString price;    // PRIX
    double amount = 0; // MT, on increments
    QString neuf, nego, type;
    qint32 uniqueId = 0;
    QString minimum;  // MIN
};

// The open line of a row: its definition; the quantity only when it is a sum ("TOT…") or the line
// is never invoiced (account ending "N").
FeeLineRecord FeeNoteOpenLine(const FeeNote& note, int row);
// The increment of a row for an invoice: the change of its amount and of its quantity since what
// was invoiced ("Mt", "Qt"), or the sum formula itself.
FeeLineRecord FeeNoteIncrementLine(const FeeNote& note, int row, const QString& invoice);
// The marker of a note settled by a save that invoiced nothing.
FeeLineRecord FeeNoteSettleLine();

// A quantity as the grid writes it: "### ### ###" when whole, "### ### ##0.00" otherwise, "" for 0.
QString FeeQuantityText(double quantity);

// Fills the note's lines from its records: the open lines in order, then what the increments add,
// all of them (invoice "") or those of one invoice shown as "<NUMFAC> (<DD/MM/YYYY>)". The totals
// follow.
void LignesLoad(FeeNote& note, qint32 noteNum, const QString& shownInvoice);

} // namespace kvb
