// The annex files the program ships, written by us from the public chart of accounts and the
// notarial accounts the program uses: the formula files of the dashboard, the working-capital
// analysis, the balance sheet, the income statement, the annex and the CSN form ("Anx\<code>.ANX"),
// their page layouts ("<code>P1.for" ...), the income statement's charts ("Resultat.gra") and the
// general balance's sub-headings ("CPTITRE.TXT"). They are the office's to change: a file already in
// the data folder is never replaced.
#pragma once

#include <QString>

namespace kvb {

// dataFolder: a native folder. False when a missing file could not be written.
bool InstallAnnexFiles(const QString& dataFolder);

} // namespace kvb
