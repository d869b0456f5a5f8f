// The lines of a demonstration entry as the entry window fills its grid: a journal's line on a
// client or general account, validated, with its amount typed as the window shows it.
#pragma once

#include "demo/democlients.h"
#include "entry/posting/postingline.h"

#include <QString>

namespace kvb {

struct DemoJournal {
    qint32 num = 0;
    QString ncpt;
    QString jl;
};

// The journal of the code, or raises platform::Error when the year lacks it.
DemoJournal FindDemoJournal(const QString& jl);
// The NUM of the general account, or raises platform::Error when the year lacks it.
qint32 FindDemoGeneral(const QString& ncpt);

// Adds to the grid one line of the entry on the account (cell as typed, NUM), credit positive.
void AddDemoLine(PostingGrid& grid, qint32 entry, const DemoJournal& journal, const QString& cell, qint32 account,
                 double amount, const QString& label, const QString& piece);
inline void AddDemoLine(PostingGrid& grid, qint32 entry, const DemoJournal& journal, const DemoClient& client,
                        double amount, const QString& label, const QString& piece)
{
    AddDemoLine(grid, entry, journal, client.code, client.num, amount, label, piece);
}

// Posts the grid as the entry window does, under the posting lock, and centralises it. Raises
// platform::Error when another workstation holds the lock, PostingError when the posting refuses.
void PostDemoGrid(PostingGrid& grid);

} // namespace kvb
