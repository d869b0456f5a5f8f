// The monthly insurance run ("Calcul des assurances"): the leases called in the working month
// under an active cover, listed owner by owner, and their premiums posted all at once under the
// posting lock. The opening of a year and the change of accounting month ask it silently whether
// a run is still due.
#pragma once

#include <QList>
#include <QString>
#include <functional>
#include <optional>

namespace kvb {

// Why the run cannot be made, as its warning says it.
struct InsuranceRefusal {
    QString message;
    QString title;
};

// Premiums computed on collections (parameter 93), the month already run (parameter 94, same month
// of the same year; skipped in technical mode) or a kind in use without its insurance account.
std::optional<InsuranceRefusal> InsuranceRunRefusal(bool technical);

// One row a lease and lot: the lease and its number, the owner as shown, the lot's rates and the
// lease's bases (blank where the rate is 0).
struct InsuranceRunRow {
    qint32 lease = 0;
    qint32 owner = 0;
    QString noBail;
    QString ownerText;
    double rates[3] = {0, 0, 0};
    double bases[3] = {0, 0, 0};
};

// The rows of the working month, by owner name.
QList<InsuranceRunRow> InsuranceRunRows();

// FAssu.init without its window: 0 when refused (the refusal told unless silent), else the rows.
int InsuranceRunInit(bool silent, bool technical, QList<InsuranceRunRow>* rows = nullptr);

// Posts every row (ComptaAssuBail, check off in technical mode) under the posting lock, then
// centralises and records the accounting date as the last run (parameter 94). progress receives
// the share done. False when the lock could not be had: nothing posted.
bool PostInsuranceRun(const QList<InsuranceRunRow>& rows, bool technical, const std::function<void(const QString&)>& progress = {});

} // namespace kvb
