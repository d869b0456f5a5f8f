// The printed list of the cheques not yet debited, or the set of their duplicates, into a job of
// its own; the caller has shown the print dialog and outputs the job.
#pragma once

#include "payments/undebited/undebitedcheques.h"

namespace kvb {

struct UndebitedTitles {
    QString title;
    QString subtitle;
};

// The print's title and subtitle: the caption in capitals with " ANTÉRIEURS AU " and the date when
// there is one; "TOUS LES JOURNAUX", or "JOURNAL : " and the journal's text.
UndebitedTitles UndebitedPrintTitles(const QString& caption, const QDate& before, const QString& journalText);

// Opens the job and prints the lines as a list (sub-totals carried from page to page) or, with
// duplicates, one duplicate page per cheque whose confirmed log row keeps its text; the progress
// window shows the share done and may stop the work. Closes the job; true when it holds pages to
// output (none made, or stopped: false).
bool PrintUndebitedCheques(const QList<UndebitedLine>& lines, const UndebitedTitles& titles, bool duplicates);

} // namespace kvb
