// The summarised history of an account that letters print for "[HIS-RESUME]": one row per entry
// line in date order, the lines of one fee note folded into one row showing its total, the
// switch-over marker lines dropped and the two switch-over balance lines set apart by empty rows.
#pragma once

namespace kvb {

// Fills HistoResumeTable (columns "ECR-DATE", "ECR-LIB", "ECR-DEB", "ECR-CRE", "ECR-PIECE"; a row
// left empty is a spacer) for the account and answers its row count.
int BuildHistoResume(int accountNum);

} // namespace kvb
