// The annual closing ("Clôture d'exercice"): the open accounting database becomes the next
// exercise's, in place, after a copy of the closed year under "ANT\".
#pragma once

#include <QString>
#include <functional>

namespace kvb {

// What the closing needs of the program around it.
struct AnnualClosingHost {
    // Another copy of the program (entry, consultation or pre-fee post) runs on the office.
    std::function<bool()> otherPostsRunning;
    // Stops or restarts the main window's housekeeping timer.
    std::function<void(bool)> setTimer1Enabled;
    // Quits the program with its backup offered, once the closing is over.
    std::function<void()> quit;
    // Opens the database again from its path once the compaction has replaced the file; without
    // it, the database is installed again with the program-wide recordsets.
    std::function<void(const QString&)> reopenDatabase;
};

// The archive copy of the closed year: the database's folder + "ANT\" + its file name without
// the last four characters + the closing date "DD-MM-YYYY" + ".mdb".
QString ClosingCopyPath(const QString& databasePath, const QString& closingDate);

// ClotureA: closes the year of the open database and reopens it at reopeningDate ("DD/MM/YYYY").
// Refused, nothing written, while another post runs. The run opens its journal in the year, then
// copies the closed year (a consistent copy of the open database, without its LCRI rows dated
// after the closing date, with the start-of-run parameters); a failed copy leaves the year as it
// was. The start-of-run parameters, the carry-forward and the purges then commit in one
// transaction with the journal's stage: a failure rolls them back, removes the marker "CLOAN.TXT"
// and says the closing did not take place, the account archive left as it was too. The rest of
// the closing (closingresume.h) runs stage by stage, each resumed by the next opening when the
// run is cut short. True when the year was closed; the host's quit then follows.
bool ClotureA(const QString& reopeningDate, const AnnualClosingHost& host);

} // namespace kvb
