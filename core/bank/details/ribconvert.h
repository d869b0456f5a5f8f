// The conversion of the old French RIBs of accounts, third parties and parties into IBAN and
// BIC. The conversion itself is done outside the program: it exports the RIBs to a file, an
// outside converter answers with a file of IBANs and BICs, which the program imports.
#pragma once

#include <QString>

namespace kvb {

// The in-program conversion of one RIB, which the program does not do: always False, iban and
// bic untouched; callers then keep the RIB. The three flags are the callers' options of that
// conversion.
bool ConvertRibToIban(const QString& bank, const QString& branch, const QString& account, const QString& key,
                      QString& iban, QString& bic, bool, bool, bool);

// mode 1 exports to "RIB.TXT" of the working folder one line "bank-branch-account-key" per
// RIB of CPT, TIERS and INTERV (rows whose bank code is 5 characters long). Any other mode
// imports answerPath: lines "bank-branch-account-key" TAB "seven IBAN pieces-BIC" (the first
// 5,000 lines); each row whose RIB has an answer is switched to the IBAN format, with that IBAN
// and BIC and the beneficiary country "FRANCE [FR]". rib: "***" for every row, or the one RIB
// "bank-branch-account-key" to handle. Errors of the files and the database go to the caller.
void RibConvertFileIO(int mode, const QString& answerPath, const QString& rib);

} // namespace kvb
