// The check for messages from the maker, run by the opener of an accounting-year database on the
// main workstation: the workstation's profile left in the data folder's LOG\ at most every two
// hours, and the message files of "Msg\" counted, the message reader shown when their number
// changed.
//
// The maker's FTP helper program, which downloaded the new message files and sent the profile,
// does not exist here and no program downloaded from outside is run: message files arrive in
// "Msg\" by other means, and this check still finds and shows them.
#pragma once

namespace kvb {

// Does nothing on the maker's own workstation, on another workstation than number 1, on the
// demonstration database (unless KVB.INI [PARAM] MODE is "TECH"), without Internet, on a database
// closed to entry or without a CRPCEN number (parameter 16). Keys of KVB.INI [MESSAGE]:
// LASTCHECK, LASTREAD, LASTCOUNT.
void CheckMakerMessages();

// Back to the start of a run (the profile not written yet, no count made yet): for tests.
void ResetMakerMessagesRun(); // tests alone: the tests start a new run

} // namespace kvb
