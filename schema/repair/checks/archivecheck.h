// "Vérification des NUMCPT par rapport à l'archive": an auxiliary account keeps from year to year
// the internal number (NUM) of its twin in the archive database of earlier years, whose entry
// lines point to it by that number. The check finds the accounts that lost the link and repairs
// one account at a time.
#pragma once

#include "platform/db/files/database.h"

namespace kvb {

// archive: the archive database of the open accounting-year database, opened by the caller.
// num -1 checks every auxiliary account without a modification date and lists those in fault in
// "NUMCPT.TXT" of the work folder, opened for reading. Any other num checks that account and,
// once the user agrees, gives it back the archive's number (or, when another account already has
// that number, a new number and a modification date that keeps it out of later checks); every
// row that refers to the account follows, all in one transaction. Answers the account's new NUM
// after a repair, else 0.
int VerifNumCptArchive(platform::db::Database archive, int num);

} // namespace kvb
