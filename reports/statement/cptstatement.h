// The account statement print: the movements of one account or journal over a period, as the
// internal listing ("Edition de compte") or as the holder's statement ("Relevé de compte").
#pragma once

#include <QString>

namespace kvb {

// cptNum: CPT.NUM of the account or journal. jobMode 0 appends to the job the caller has open;
// any other value makes a job of its own behind the print dialog. selection: "/key/" for each
// chosen ECR line (the others are summed up), empty for all. earlierYear reads everything from
// EarlierYearDb(). Dates "DD/MM/YYYY", empty for no bound. withArchive puts the account archive's
// earlier lines first. feeGrouping: 0 fee postings line by line, 1 one line per fee invoice, 2 one
// line per nature. showProgress shows each line's date in the progress window.
void PrintCptStatement(qint32 cptNum, qint16 jobMode, const QString& selection, bool earlierYear,
                       const QString& dateFrom, const QString& dateTo, bool withArchive, bool statementMode,
                       double feeGrouping, bool showProgress);

} // namespace kvb
