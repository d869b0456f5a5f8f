// The aged balance (kind 3 of the balance print) and its two presets, the lists of the client
// accounts to transfer to the deposit office (kind 23) and the alert selection (kind 24): balance
// criteria whose runs keep the accounts by the date of their last movement.
#pragma once

#include "reports/selection/reportcriteria.h"

#include <QDate>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

namespace kvb {

constexpr int AgedBalanceKind = 3;
constexpr int TransferListKind = 23;
constexpr int TransferAlertsKind = 24;

// Program-wide: a last-movement criterion a caller imposes on the aged balance ("" none; the
// caller clears it), and the number of credit-balance accounts of the last run made under it.
QString& LastMvtPreset();
int& AgedCreditCount();

// Program-wide: the days ahead of kind 23, set by its caller (the daily closing, from parameter 430).
int& TransferNoticeDays();

// An account an aged run kept, in print order.
struct AgedAccount {
    qint32 num = 0;
    QDate lastMovement;
    double periodBalance = 0;
};
using AgedAccounts = std::shared_ptr<std::vector<AgedAccount>>;

// Turns balance criteria into those of an aged run titled `title` that keeps the accounts whose
// last movement `keeps` accepts; the accounts kept fill the list answered as the run goes.
AgedAccounts AgeBalanceCriteria(ReportCriteria& criteria, const QString& title,
                                const std::function<bool(const QDate&)>& keeps);

// The aged balance of a last-movement criterion ("upper TAB lower" or one date; "*", the
// selection's default "Entre 3 mois et un an").
AgedAccounts AgeBalanceCriteria(ReportCriteria& criteria, const QString& lastMovement);

// Kind 23: the accounts of the class to transfer within `days`, appended to the open job.
bool PrintTransferList(const QString& classe, int days);

// Kind 24: the accounts of the class due within the longest horizon, appended to the open job and
// written to this workstation's SELTMP rows with their alert level ("ALERTE_VORELI1" to 3). A class
// written "*" + code first empties the workstation's rows.
bool SelectTransferAlerts(const QString& classe);

} // namespace kvb
