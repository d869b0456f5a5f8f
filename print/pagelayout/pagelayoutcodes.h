// The field codes of page-layout texts: a text "[" followed by a code prints a value of the day
// in the item's box. Letter codes ("L...") print parameters, CDC bank accounts, consignation
// boxes and the CSN or CRPCEN form cells; Perval codes ("PERV_...") the Perval invoice; every
// other code is numeric and prints an annex value, with its comparison columns in the result,
// dashboard and 6677 layouts, or one of the values above 1000.
#pragma once

#include "print/job/format/printjobrecord.h"
#include "print/pagelayout/pagelayoutfile.h"
#include "platform/db/files/database.h"

#include <QString>

namespace kvb {

struct LayoutCodeContext {
    PrintJobRect box;       // the item's box in page units
    const LayoutItem& item; // for its font, which some codes set again
    QString layoutPath;     // the file's path: the comparison columns follow its name
    platform::db::Database db;
};

// Appends what the code (the text after "[", trimmed) prints.
void PrintLayoutCode(const QString& code, const LayoutCodeContext& context);

// Sets the job font of a text item.
void SetLayoutItemFont(const LayoutItem& item);

// A date text of the system as a date; an invalid date for a text that is none.
QDate LayoutDate(const QString& text);

} // namespace kvb
