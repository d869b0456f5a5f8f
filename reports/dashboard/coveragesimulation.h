// A financial transfer tried on the table of the coverage of funds held: the regulated cash (A),
// the funds held (B), the coverage A - B (C) and the available funds (D), now and once the
// transfer is made, the largest coverage allowed and what may be moved from the deposit account
// to the office account.
#pragma once

#include <QString>

namespace kvb {

struct CoverageFigures {
    double aNow = 0;
    double aAfter = 0;
    double b = 0;
    double dNow = 0;
    double dAfter = 0;
    double maximum = 0;         // 8 % of B, as shown
    double toTransferNow = 0;   // A - B - the maximum when positive, else 0
    double toTransferAfter = 0; // the same with A after the transfer
};

// The row a journal's bank account counts in: 'A' for a "5" account outside "51" and "508", 'D'
// for a "51" one, 0 for any other.
char CoverageRowOf(const QString& account);

// The transfer taken out of the source account's row and put into the destination's.
void MoveCoverage(CoverageFigures& figures, const QString& sourceAccount, const QString& destinationAccount, double amount);

// The maximum and the two amounts to transfer.
void CoverageMaximum(CoverageFigures& figures);

// The dashboard of the accounting date computed without progress window nor print (values 109,
// 129 and 149), then the transfer between the two journals (codes) and the maximum. A dashboard
// that cannot be computed leaves its values at 0.
CoverageFigures SimulateCoverage(const QString& sourceJournal, const QString& destinationJournal, double amount);

} // namespace kvb
