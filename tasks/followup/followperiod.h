// The period of the second-time window's follow-up charts: "Du" from the year's reopening date,
// "Au" up to the accounting date, and never across the dashboard's start, whose two dashboards
// store different lines.
#pragma once

#include <QString>

namespace kvb {

// Completes "Du" in place; false with the message when refused.
bool CheckFollowUpFrom(QString& text, QString& message);

// Completes "Au" in place; from is "Du" as typed. False with the message when refused.
bool CheckFollowUpTo(QString& text, const QString& from, QString& message);

} // namespace kvb
