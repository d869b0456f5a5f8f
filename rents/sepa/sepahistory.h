// The history of the SEPA runs, "HISTO_SEPA.TXT" of the SEPA folder: the period of the last run
// that produced a file and, per period, its archived list of first debits (FRST), its files and
// whether the user confirmed they reached the bank. Before a run for another month, the previous
// run's first debits become recurrent (RCUR) once the user confirms they were transmitted.
#pragma once

#include "platform/db/files/database.h"

#include <QString>

namespace kvb {

// "<data folder>Gestion\PRELEV-SEPA\".
QString SepaFolder();

enum class SepaConfirmation {
    Proceed, // nothing to ask, or the answer is recorded
    Stop,    // cancelled or not confirmed: the run ends
};

// The question on the previous run (when LAST_PERIODE is another month, its CONFIRMATION is still
// unanswered and its archived FRST list is not empty), its answer recorded in the history, and on
// "TRANSMIS" the tenants of that list switched to RCUR in one transaction. Only tenant accounts are
// switched; lines of the list that name no such account are skipped.
SepaConfirmation ConfirmPreviousSepaRun(platform::db::Database db, const QString& folder, const QString& period);

// A file name of the history that stays in the SEPA folder: no folder, no "..", no character a
// file name cannot hold; "" otherwise.
QString SepaHistoryFileName(const QString& name);

} // namespace kvb
