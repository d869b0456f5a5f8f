// The fee statistics survey ("Statistique des émoluments"): the two-page statistics statement
// (tables A to E) from 1 January to a quarter's end, the control list of the proportional fee
// lines by deed category, and on request the exchange file's keys and the desktop survey file.
#pragma once

#include "platform/db/files/database.h"

#include <QString>

namespace kvb {

// The survey's scope: no control list, the list of the last quarter's lines, the list of every
// line; the survey file mode forces the first half-year listed whole.
namespace feesurveyscope {
inline constexpr int NoList = 0;
inline constexpr int LastQuarter = 1;
inline constexpr int WholePeriod = 2;
inline constexpr int SurveyFile = -1;
} // namespace feesurveyscope

// quarters (1 to 4) ends the period; deedCount and successionCount are the numbers typed by the
// user. standAlone: the survey asks the print dialog and prints its own job titled
// "Statistique des émoluments"; otherwise its pages go into the job the caller holds open.
// database: the accounting year read (none: the open one). exchangeFile: when not empty, the
// ini file the computed rows are also written to (the quarterly statistics parcel's "ETATSTAT_"
// file). quarters and scope come back as the survey used them. False when the print dialog was
// cancelled, the user kept an existing survey file or it could not be deleted, or the user
// interrupted the run.
bool PrintEnqueteTaxation(int& quarters, const QString& deedCount, const QString& successionCount, int& scope,
                          bool standAlone, platform::db::Database database = {}, const QString& exchangeFile = QString());

} // namespace kvb
