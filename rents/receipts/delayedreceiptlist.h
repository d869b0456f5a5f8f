// The list of the tenants' cheques waiting for their cashing delay, as the list window shows and
// changes it: its rows, a new expiry date within its limits, the deletion of a row.
#pragma once

#include <QDate>
#include <QList>
#include <QString>

namespace kvb {

struct DelayedReceiptRow {
    qint32 num = 0;
    qint32 tenant = 0;
    QString tenantText; // "4111-000002 MARTIN PAUL"
    QString piece;
    QDate received;
    double total = 0;
    QDate expiry;
};

// The waiting receipts of the tenants of a class ("4111" rents, "4113" farm leases), latest
// expiry first.
QList<DelayedReceiptRow> DelayedReceiptRows(const QString& tenantClass);

// A new expiry is neither before the receipt nor before the accounting date, nor more than 20
// days after it.
bool DelayedExpiryAccepted(const QDate& expiry, const QDate& received, const QDate& accounting);

// The row is still there (another workstation may have remitted or deleted it).
bool DelayedReceiptExists(qint32 num);

// The row's new expiry date; false when the row is gone.
bool SetDelayedExpiry(qint32 num, const QDate& expiry);

// The row deleted; false when it was already gone.
bool DeleteDelayedReceipt(qint32 num);

} // namespace kvb
