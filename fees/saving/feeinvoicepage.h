// One page of the open print job holding a fee invoice or credit note, drawn by the fee
// statement routine the prints install (PrintJobAttachments().PrintDecompteTaxe).
#pragma once

#include <QString>

namespace kvb {

// The invoice of the note; dateCondition restricts its lines by date, as the statement routine
// reads it (" AND DATEKVB=#MM/DD/YYYY#" or " AND DATEKVB>=#01/01/YYYY#"). A duplicate is marked
// so. Raises error 5 when no statement routine is installed, rather than printing a blank page.
void PrintFeeInvoicePage(qint32 note, const QString& invoice, const QString& dateCondition, bool duplicate);

} // namespace kvb
