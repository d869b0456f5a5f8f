// The annual closing's journal in the year itself: the table CLOTUREAN, one row naming the run
// (closing and reopening dates) and the last stage it completed, each stage written in the same
// transaction as the stage's own writes. A run that ends leaves no table; one that was cut short
// leaves the row that tells whether the year is as before (Started) or must be finished.
#pragma once

#include "platform/db/files/database.h"

#include <QString>

namespace kvb {

enum class ClosingStage {
    None = 0,           // no closing under way
    Started = 1,        // the run began; the accounts are as before
    CarriedForward = 2, // the year was reopened (carry-forward, purges, resets committed)
    Compacted = 3,      // the reopened file was compacted
    Tidied = 4,         // the placeholder account, the orphans and the old fee accounts went
    AdvancePosted = 5,  // the advance entries due were posted
};

struct AnnualClosingJournal {
    ClosingStage stage = ClosingStage::None;
    QString closing;   // "DD/MM/YYYY"
    QString reopening; // "DD/MM/YYYY"
    qint32 placeholder = 0;  // the account "000000" held until the end
    qint32 archiveLines = 0; // the account archive's lines before the carry-forward added the closed year's
};

// The journal of db (the open year when Nothing); stage None without one.
AnnualClosingJournal ReadClosingJournal(platform::db::Database db = {});

// A new journal at Started, committed at once (any older one replaced).
void StartClosingJournal(const QString& closing, const QString& reopening);

// Records a completed stage; run inside the stage's own transaction.
void SetClosingStage(ClosingStage stage);
// The same for CarriedForward, with what the later stages need of it.
void SetCarriedForward(qint32 placeholder, qint32 archiveLines);

// The journal removed (in the caller's transaction when there is one).
void DropClosingJournal(platform::db::Database db = {});

} // namespace kvb
