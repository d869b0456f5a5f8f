// An account letter from a word-processor template: the account's data (addressee, balance,
// detailed and summarised history, fee note and participation) written to the merge-variable
// table, and the template merged under the Word letterhead into a work file that the caller
// appends to the output document.
#pragma once

#include <QString>

namespace kvb {

// templatePath, outputPath: native paths. parameter: "" or "CHEQUE=..." (items as for the
// bracket-field merge). Answers true once the work file is written.
bool MergeCptWordLetter(int accountNum, const QString& outputPath, const QString& templatePath,
                        const QString& parameter);

} // namespace kvb
