// The small texts the professional declarations keep in table DAPDATA, one row per code
// (LCODE → TEXTE), such as EXTRAIT_ANA, "1" while the analytic totals are up to date.
#pragma once

#include <QString>

namespace kvb {

// The TEXTE of the row of that code in the main accounting database; "" when the table or the
// row is missing, or when it cannot be read.
QString GetDapData(const QString& code);

// Writes the TEXTE of the first row of that code, adding the row when missing. Errors go to the
// caller.
void SetDapData(const QString& code, const QString& text);

// The file name of the declaration of a period, from its start and end ("DD/MM/YYYY"):
// "DAP-FORM-YYYYMMDD-YYYYMMDD.XML", or a fixed name when either is not a date.
QString GetDapFormFileName(const QString& start, const QString& end);

} // namespace kvb
