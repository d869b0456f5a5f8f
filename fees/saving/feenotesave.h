// The save of a fee note (SaveCalculs): the TAXE header, the open lines rewritten, the increments
// of the lines whose amount changed under an invoice or credit-note number (the last waiting
// invoice when it can take them, else a new number), the waiting-invoice row and the settle
// marker, all in one transaction under records 16 and 5 of the lock file. The note is updated
// only once that transaction is committed: a failed save leaves the window's note as it was.
#pragma once

#include "fees/note/feenote.h"

#include <QStringList>

namespace kvb {

// The stamp counts of a note: minute stamps and authentic-copy stamps.
struct FeeStamps {
    double minute = 0;    // sTimMin
    double authentic = 0; // sTimAut
};

// What the window adds to the note for its save.
struct FeeNoteSaveRequest {
    qint32 noteNum = 0;       // numJTX: the stored note, 0 for a new one
    qint32 clientAccount = 0; // numKVB
    QString noteNumber;       // NTAXE
    QString ref;              // "Réf."
    QString object;           // "Objet"
    QString vatMonth;         // "0 - Pair" or "1 - Impair": resolves the accounts ending "X"
    QString mortgageRegistry; // its 4-character code: resolves the accounts ending "Y"
    FeeStamps stamps;         // as the note shows them
    FeeStamps stampsInvoiced; // as already invoiced; the save makes them the shown ones
    QStringList invoices;     // the note's invoices as Combo1 lists them, oldest first
    bool project = false;     // the window edits a project: changes go under "F00000"
    bool settle = false;      // bTermine: the note is settled by this save
};

// What the save did, for the window and the steps that follow the commit.
struct FeeNoteSaveResult {
    bool saved = false;      // False: entry not allowed, switch-over under way or lock not taken
    QString refusal;         // why, when not saved
    qint32 noteNum = 0;
    QString invoice;         // the number used, "" when none
    bool newInvoice = false; // issued by this save (to add to Combo1 with the accounting date)
    bool printNow = false;   // parameter 23 "0" or "0D": print the invoice at once
    bool duplicate = false;  // "0D": with a duplicate page
    bool postNow = false;    // parameter 145 "1": post the fees at once
    QString annexes;         // "la participation", "la remise", both joined by " et ", or "":
                             // the derived notes flagged but not made yet, offered at closing
};

// Saves the note. Errors of the database go to the caller after the whole save is rolled back.
FeeNoteSaveResult SaveCalculs(FeeNote& note, FeeNoteSaveRequest& request);

} // namespace kvb
