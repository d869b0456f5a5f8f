// The grid of the CDC interest distribution over the 4119 accounts: one row per balance segment
// of each account taking part, with its share of the interest received.
#pragma once

#include "entry/deposit/interest/cdcinterestsplit.h"

#include <functional>

namespace kvb {

struct CdcInterestRequest {
    double received = 0;
    QDate from;
    QDate to;
    bool excludeSettled = false; // the accounts of balance 0 (on the old DO) take no part
    bool hideZeroShares = false;
    QList<qint32> dropped;       // accounts removed by the user
};

struct CdcInterestRow {
    qint32 num = 0;
    QString account; // NCPT + " " + LIB
    double balance = 0; // the account's current balance, CREDIT − DEBIT
    QString ref;        // JFC_PAYS
    CdcInterestSegment segment;
    bool newDo = false;      // bold: the account is on the new DO
    bool closedCase = false; // blue: a new-DO case closed at the CDC
    bool settled = false;    // red unless on the new DO
    bool shareShown = false; // false when no row had a positive product
    double share = 0;
};

} // namespace kvb

// A year's distribution holds a row per balance segment, about one per line: rows move as memory.
Q_DECLARE_TYPEINFO(kvb::CdcInterestRow, Q_RELOCATABLE_TYPE);

namespace kvb {

struct CdcInterestGrid {
    QList<CdcInterestRow> rows;
    int settledRows = 0;
    int closedRows = 0;
};

// Reads the 4119 accounts by title and their lines up to the last day, records the migration
// point an account has just reached (validated move), and shares the interest. progress gets the
// share of accounts done, 0 to 100.
CdcInterestGrid CalculCdcInterest(const CdcInterestRequest& request, const std::function<void(int)>& progress = {});

// The row as the grid shows it and the list prints it: NUM, account, current balance, first and
// last day, balance held, product and share (empty when not shown).
QStringList CdcInterestCells(const CdcInterestRow& row);

// The row's text colour, 0x00BBGGRR: blue for a closed case, red for a settled old-DO account.
qint32 CdcInterestRowColor(const CdcInterestRow& row);

} // namespace kvb
