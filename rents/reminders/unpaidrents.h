// The tenants who owe money, as the reminder dialog lists them: per rent lease (its call lines
// unpaid beyond the grace period, less the housing-benefit share and a credit balance, plus the
// receipts still waiting to be cashed) or per farm tenant account (its balance and open calls);
// and the closing's writing of the reminder levels with the fee line of a third reminder.
#pragma once

#include "platform/db/files/database.h"

#include <QDate>
#include <QString>
#include <functional>
#include <vector>

namespace kvb {

enum class ReminderKind { Rents = 1, Farm = 2 };

// One row of the list; the columns of the dialog's grid, in order.
struct UnpaidRow {
    qint32 num = 0;      // BAIL.NUM, or the farm tenant account's NUM
    QString noBail;      // "RIEN" for farm rows
    QString tenant;
    QString lease;       // the building of the first lot, or the farm leases with open calls
    QString due;         // "Echéance"
    double unpaid = 0;
    QString insurance;   // "Ass."
    QString grl;         // "Pass GRL"
    QString level;       // "Niv.": "0" to "4", "" for farm rows
    QString selected;    // "Oui" or ""
    QString payment;
};

struct UnpaidQuery {
    ReminderKind kind = ReminderKind::Rents;
    double minimum = 0;  // -999: each lease's own rent
    int delayIndex = 0;  // "Impayé depuis": 0 all, 1 >15 d, 2 >30 d, 3 >60 d, 4 >90 d
    QDate workDate;
};

// Called after each lease or account with the share done (0 to 1); answers False to stop.
using UnpaidProgress = std::function<bool(double share)>;

// The rows, or nothing when stopped (stopped then set).
std::vector<UnpaidRow> ListUnpaid(platform::db::Database db, const UnpaidQuery& query, const UnpaidProgress& progress, bool& stopped);

// Payment mode of a tenant account (PROP_MODE): "ESPECES", "CHEQUE", "VIREMENT", "PREL.", else "".
QString ReminderPaymentMode(int mode);

// The level after a double click in "Niv.": 0, 1, 2, then 0 again; "9" stays.
QString NextReminderLevel(const QString& level);

// The closing's "Oui": every row's lease gets its level (3 above 3); a row at level 3 or more and
// higher than the lease's stored level gets a fee line "FR" + the accounting month on its call,
// and its fee added to TOTECH, when fee is above 0. One transaction.
void WriteReminderLevels(platform::db::Database db, const std::vector<UnpaidRow>& rows, double fee, const QString& feeLabel,
                         const QDate& workDate);

} // namespace kvb
