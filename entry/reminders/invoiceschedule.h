// The supplier invoices of the schedule (FACTECH) that fall due by the entry date (the advance
// date in advance entry) plus the delay the office sets, in days, to be warned ahead.
#pragma once

#include <QDate>
#include <QString>
#include <functional>

namespace kvb {

// The entry date plus the delay.
QDate FactEchLimitDate(bool advanceMode);

// The invoices due by that date.
int CountFactEchDue(bool advanceMode);

// VerifFactEch: when invoices are due, asks whether to open the schedule (title: the entry
// window's caption) and opens it on Yes. Nothing is asked when there is no schedule to open.
void VerifFactEch(bool advanceMode, const QString& caption, const std::function<void()>& openSchedule);

} // namespace kvb
