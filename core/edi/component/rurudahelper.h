// The maker's helper executable RurUda.exe, which turns the office's text files into XML. It is
// driven through an INI exchange file, RURUDA.TXT in the work folder's TempKVB\ sub-folder: the
// request is [EXE] CMD and PARAM1, the answer [EXE] EXERESULT ("OK") and EXEERR.
#pragma once

#include <QString>

namespace kvb {

// Converts the dashboard alert text file to XML: copies Anx\RurUda.exe of the data folder (and
// RurUda.pdb when there is one) into TempKVB\, runs it on RURUDA.TXT with the command
// "ALERTE_TDB_TXT2XML", and answers the final EXERESULT, "OK" on success (the reason of a failure
// is in EXEERR). The helper gets a second, then KVB.INI [PARAM] RURUDA_TIMEOUT seconds (default 60)
// to write EXERESULT or EXEERR; one still running then is ended and leaves EXERESULT "ERR" with the
// reason. A copy that fails raises the platform's file error, one that cannot start its error.
QString RunRurUdaAlerteTdb(const QString& textPath);

// The helper is in the data folder's Anx\ (an office receives it with the maker's EDI component).
bool RurUdaInstalled();

// Copies Anx\RurUda.exe of the data folder (and RurUda.pdb when there is one) into folder; a copy
// that fails raises the platform's file error.
void CopyRurUda(const QString& folder);

// One conversion by the helper copied into folder: RURUDA.TXT of that folder written with command
// and textPath, the helper run on it and waited for as RunRurUdaAlerteTdb does. answered tells
// whether the helper wrote its answer in time (one ended or crashed without answering is not);
// EXERESULT and EXEERR are as it left them, or the failure's reason.
struct RurUdaAnswer {
    QString result;
    QString error;
    bool answered = false;
};
RurUdaAnswer RunRurUda(const QString& folder, const QString& command, const QString& textPath);

} // namespace kvb
