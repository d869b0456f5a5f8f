// The rubrics of the land-income tab for one building or farm lease of an owner: each row of the
// declaration text with its amount, its adjustments and their total, from the owner's DECLRF rows.
// Rubric 28 (the flat deduction) takes the building's deductible share of the adjustments of
// rubric 16; computed rubrics ("TOT=7+9+11+14") add and subtract the rows they name.
#pragma once

#include "accounts/landincome/declrftemplate.h"

#include <QString>
#include <vector>

namespace kvb {

// The first character of a detail the program computed (not typed).
inline constexpr QChar ComputedDetailMark = QChar(1);

struct LandIncomeRow {
    QString number;
    QString label;
    QString key;        // "RFL28"; empty for a line without rubric
    QString formula;    // "TOT=7+9+11+14" for a computed rubric
    QString value;      // the rubric's amount, formatted, empty for 0
    QString adjustment; // the adjustments' total
    QString total;      // amount plus adjustments
    QString detail;     // the adjustments, ComputedDetailMark first when computed
};

// share: the building's deductible share, -1 when its lots differ (0 for a farm lease).
std::vector<LandIncomeRow> RFLoadRows(const std::vector<DeclRfTemplateRow>& layout, qint32 owner, qint32 item,
                                      double share);

// The derived adjustments (stored into DECLRF) and the totals.
void RFTot(std::vector<LandIncomeRow>& rows, double share, qint32 owner, qint32 item);

// "Ajuster..." applies to an ordinary rubric ("RFL" key, not computed).
bool RFAdjustable(const LandIncomeRow& row);

// The refusal of an adjustment the program computes; empty when the user may adjust it.
QString RFAdjustRefusal(const LandIncomeRow& row);

} // namespace kvb
