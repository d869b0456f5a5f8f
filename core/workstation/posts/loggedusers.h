// LoggedUsers.log of the data folder: which copies of the program have seen the main post's
// current request to quit (FINKVBC) and still run, so that the main post can name them before
// its backup. 100 fixed records of 820 bytes, ANSI texts padded with blanks: the request's stamp
// (20), who runs the copy (300) and the executable's path (500). A record of blanks is free; a
// record with an older stamp may be reused. The file is read and written without a lock.
#pragma once

#include <QByteArray>
#include <QString>

namespace kvb {

struct LoggedUserSlot {
    static constexpr int StampWidth = 20;
    static constexpr int WhoWidth = 300;
    static constexpr int ProgramWidth = 500;
    static constexpr int Size = StampWidth + WhoWidth + ProgramWidth;
    static constexpr int Count = 100;

    QString stamp;   // FINKVBC's first line without a final "*"
    QString who;     // "<user> sur le poste '<Windows user>'", or "le poste '<Windows user>'"
    QString program; // full path of the running executable

    // The record as stored: each field in Windows-1252, cut or padded with blanks to its width.
    QByteArray toBytes() const;
};

// While FINKVBC holds a request: adding lists this workstation under the request's stamp (once);
// removing blanks its record. Without FINKVBC nothing happens; errors are ignored.
void UpdateLoggedUsers(bool add);

// The main post's new request to quit starts a fresh list; errors are ignored.
void KillLoggedUsersFile();

} // namespace kvb
