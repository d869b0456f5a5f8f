// Whether a bank journal pays through the CDC (bank code "40031"), which decides the EDI
// transfers it may carry.
#pragma once

#include <QString>

namespace kvb {

// IsCdcJournal: the journal (code as written in CPT.JL of its bank account, TYPE 2) holds complete
// CDC bank details: bank code "40031", branch, account and key filled, and, from EDI version
// "8.5" on, the IBAN format. complete asked for the in-program RIB conversion, which the program
// does not do: the stored details are tested either way.
bool IsCdcJournal(const QString& journalCode, bool complete);

// IsCdc512Journal: the journal is the office's own CDC account: its account number begins "512",
// bank code "40031", branch and key filled (neither the account number nor the format tested).
bool IsCdc512Journal(const QString& journalCode, bool complete);

} // namespace kvb
