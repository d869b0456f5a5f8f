// The recap of the items still unpaid on the leases of an owner or tenant account: a block per
// lease with its lot(s), the other party and one line per unpaid called item, lease totals across
// pages ("S/TOTAL BAIL", "REPORT BAIL") and a general total.
#pragma once

#include <QDate>
#include <QList>
#include <QString>

namespace kvb {

struct UnpaidRecapItem {
    QString code, label;
    double due = 0, received = 0, unpaid = 0;
};

struct UnpaidRecapBlock {
    QString noBail;
    QString lots;  // rent leases: each lot's text, joined by " / "
    qint32 other = 0; // the other party's account
    QList<UnpaidRecapItem> items;
};

// The blocks of account's leases in lease-number order: only the items that count at workDate,
// leases whose unpaid items total less than 0.01 left out. farm reads farm leases; classe says
// whether the account is the tenant ("4111", "4113") or the owner.
QList<UnpaidRecapBlock> ReadUnpaidRecap(qint32 account, bool farm, const QString& classe, const QDate& workDate);

// PrintBauxCompte: the recap after the print dialog, sent to its output.
void PrintBauxCompte(qint32 account, bool farm, const QString& classe);

} // namespace kvb
