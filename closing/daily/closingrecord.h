// The record of the closed days (CLOJ) and the closing prints filed in the numbered zip archives
// of the closing folder, where the duplicates find them again.
#pragma once

#include <QString>

namespace kvb {

// The number the next closing will bear: the CLOJ rows + 1.
int GetNextClojNo();

// The name of a closing's filed prints without their ending: the database file's name without
// its extension + the closing number on nine digits ("KVB000000003").
QString ClojPrintBaseName(int number);

// Adds the day's CLOJ row (accounting date, last entry number, day type), files the complete
// print (the current job file, starting a new archive when the last is full), the obligatory
// print (the copy job file) and the cheques in portfolio printed now under the title. Answers the
// closing number.
int AddClojPrintFiles(const QString& title);

// Brings a closing's complete print back onto the current job file; false when no archive holds
// it (the closing folder is left without loose print files).
bool RestoreClojPrint(int number);

// The same for the closing's print of that ending ("-OBLI.IMP", "-CHQ.IMP").
bool RestoreClojPrintFile(int number, const QString& ending);

} // namespace kvb
