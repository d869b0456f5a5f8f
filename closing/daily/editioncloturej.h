// The daily closing print: the day's documents (client lists, journals, centralising journal,
// month numbers, dashboard, balance-sheet situation, follow-up of dormant accounts, entries in
// advance) in one job and their obligatory part in the copy job, after
// the checks that the ledger and the general accounts agree; the duplicates of closed days; and
// the journal extracts other features print.
#pragma once

#include "platform/db/files/database.h"
#include "print/output/printdialog.h"

#include <QString>

namespace kvb {

struct ClosingPrintRequest {
    // 1 general journal, 2 by journals, 3 complete; -1 to -3 their duplicates; 4 a journal extract.
    int mode = 1;
    // Duplicates: entry numbers, or dates "DD/MM/YYYY" (rewritten to entry numbers). Extract: dates.
    QString from, to;
    // Extract: the pointing date, ending with ">" for "on or after".
    QString pointDate;
    // Extract: the JL of the journal, empty for the general journal.
    QString journalCode;
    bool withPointColumn = false;
    bool debtorList = false;
    bool monthNumbersList = false;
    // A closing or a duplicate prints the day's dashboard; set once its step has run.
    bool dashboard = false;
    bool balanceSheet = false;
    bool advanceEntries = false;
    // The caller opened the job and will close and output it: no dialog, no output.
    bool callerJob = false;
    // None: the open database.
    platform::db::Database db;
};

// True when the run went to its end; false when there was nothing to close, a check failed, the
// print dialog was cancelled or the user stopped.
bool EditionClotureJ(ClosingPrintRequest& request);

// The title of the closing print being produced (set by a closing run, emptied by its caller).
QString& ClosingPrintTitle();

// What the last run's output did: the job really went to the printer or was saved.
bool ClosingJobPrinted();
void ClearClosingJobPrinted();

} // namespace kvb
