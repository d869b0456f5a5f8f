// The rows of the adjustment-detail dialog and the detail text they come from and go back to:
// one line per adjustment, the date immediately followed by the lot number, the label, the
// amount, then (for works items) the supplier's five address lines; every field ends with a TAB
// and a last TAB closes the line.
#pragma once

#include <QString>
#include <array>
#include <vector>

namespace kvb {

struct AdjustmentRow {
    QString date;
    QString lot;
    QString label;
    QString amount;             // in the amount format
    bool computedLabel = false; // the label came in behind the character of code 1
    std::array<QString, 5> address;
};

// The lines holding three TABs at least, in order.
std::vector<AdjustmentRow> ReadAdjustmentRows(const QString& detail);

// The rows whose amount is not 0, joined by carriage returns.
QString WriteAdjustmentRows(const std::vector<AdjustmentRow>& rows, bool withAddress);

// An amount the dialog accepts: at most 99 999,99 either way.
bool AdjustmentAmountAccepted(double amount);

// The building's lots for the dialog's lot list: number, "tenant - number street place - town", NUM.
struct AdjustmentLot {
    QString noLot;
    QString description;
    qint32 num = 0;
};
std::vector<AdjustmentLot> AdjustmentLotsOfBuilding(qint32 building);

} // namespace kvb
