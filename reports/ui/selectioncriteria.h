// The account selection as the reports take it: the criteria read from the selection's answers,
// and the silent preset the closings use (the account type and one date option with its month,
// then the caller's dates).
#pragma once

#include "accounts/ui/selection/cptselectiondriver.h"
#include "reports/selection/reportcriteria.h"

namespace kvb {

class DSelCpt;

// The date options: "Pas de limite", "Limité à partir du", "Uniquement le mois de ", "Limité à fin".
namespace selectionoption {
constexpr int NoLimit = 0;
constexpr int From = 1;
constexpr int Month = 2;
constexpr int End = 3;
} // namespace selectionoption

ReportCriteria ReportCriteriaOf(const CptSelectionRecord& record);

// The criteria of a silent run: the preset evaluated (month 0: no limit), then the dates given.
ReportCriteria SilentReportCriteria(DSelCpt& dialog, CptSelectionRecord& record, int accountType, int option, int month,
                                    const QString& from, const QString& to);

} // namespace kvb
