// The rubrics of the land-income tab for one building or farm lease of an owner: each row of the
// declaration text with its amount, its adjustments and their total, from the owner's DECLRF rows.
// Rubric 28 (the flat deduction) takes the building's deductible share of the adjustments of
// rubric 16; computed rubrics ("TOT=7+9+11+14") add and subtract the rows they name.
#pragma once

#include "accounts/landincome/declrftemplate.h"
#include "accounts/landincome/landincomedetail.h"

#include <QString>
#include <vector>

namespace kvb {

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

// The building or farm lease of an owner shown by the tab.
struct LandIncomeItem {
    qint32 owner = 0;
    qint32 item = 0;       // IMMEUBLE.NUM, or BAILFERM.NUM for a farm owner
    bool rentOwner = true; // class "4112"
    double share = 0;      // deductible share, -1 when the building's lots differ (0 for a farm lease)
};

// The key of a rubric in DECLRF: "RFL" + two digits.
QString DeclRfKey(int rubric);

std::vector<LandIncomeRow> RFLoadRows(const std::vector<DeclRfTemplateRow>& layout, const LandIncomeItem& item);

// The derived adjustments (stored into DECLRF: rubric 28 from the share, rubric 45 from the
// building's rents) and the totals.
void RFTot(std::vector<LandIncomeRow>& rows, const LandIncomeItem& item);

// The rubric numbers of a formula "TOT=7+9-11" with their signs (1 or -1), the first added.
std::vector<std::pair<int, int>> DeclRfFormulaTerms(const QString& formula);

// Stores the row's adjustment total and detail into its DECLRF row, when it exists.
void RFStoreAdjustment(const LandIncomeItem& item, const LandIncomeRow& row);

// "Ajuster..." applies to an ordinary rubric ("RFL" key, not computed).
bool RFAdjustable(const LandIncomeRow& row);

// The refusal of an adjustment the program computes; empty when the user may adjust it.
QString RFAdjustRefusal(const LandIncomeRow& row);

} // namespace kvb
