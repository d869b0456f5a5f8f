// The list of tenants in arrears as the reminder dialog prints it (Arial 8, the report header, the
// columns at the grid's widths, the total of "Impayé") and exports it ("EXPORT.XLS" on the desktop).
#pragma once

#include "rents/reminders/unpaidrents.h"

#include <QString>
#include <vector>

namespace kvb {

// The grid's columns: caption, width in twips for rents and for farm leases, alignment (0 left,
// 1 right, 2 centre).
struct UnpaidColumn {
    const char* caption;
    int rentWidth;
    int farmWidth;
    int align;
};
inline constexpr int UnpaidColumnCount = 11;
extern const UnpaidColumn UnpaidColumns[UnpaidColumnCount];

// The cells of a row, column by column; the amount in the amount format.
QStringList UnpaidCells(const UnpaidRow& row);

// The print dialog titled title, then the list; nothing when the dialog is cancelled.
void PrintUnpaidList(const std::vector<UnpaidRow>& rows, ReminderKind kind, const QString& title);

// The rows without header, columns 1 to 10 separated by tabs, the blanks of "Impayé" removed,
// with the messages of the export. False when the file could not be made.
bool ExportUnpaidList(const std::vector<UnpaidRow>& rows);

} // namespace kvb
