// The posted entry lines as the balance rebuild walks them: in their order (entry number, then
// line number), each with what its running totals, the centralisation and the write-back need;
// and the other lines the rebuild clears. Read in one pass over ECR's rows and put in order in
// memory, which costs far less than walking the entry-number index with a look-up of every row.
#pragma once

#include "platform/db/files/database.h"
#include "platform/vb/variant/variant.h"

#include <vector>

namespace kvb {

struct SoldesPostedLine {
    qint64 entry;      // NOECR
    qint64 account;    // NUMCPT, 0 for none
    qint64 journalKey; // 100 + NUMJRL (0 for none) as an integer: its last two digits are the journal's code
    double amount;     // MT, 0 for none
    int num;
    int month;         // the month it is centralised in (YYYYMM), 0 without a date
    int carried;       // its place among the carried totals when it is centralised already, else -1
    bool namesJournal; // NUMJRL is not Null
};

// The running totals a line centralised already carries (NaN for Null): own debit and credit,
// journal debit and credit.
struct SoldesCarriedTotals {
    double totals[4];
};

struct SoldesPostedLines {
    std::vector<SoldesPostedLine> lines;
    std::vector<SoldesCarriedTotals> carried;
    // The numbers of the lines not posted that still carry totals or the centralised mark.
    std::vector<int> markedOthers;
};

// reopening: the reopening date, Null without reopening; lines dated before it are centralised in
// reopeningMonth (YYYYMM).
SoldesPostedLines ReadSoldesPostedLines(platform::db::Database db, const platform::Variant& reopening,
                                        int reopeningMonth);

} // namespace kvb
