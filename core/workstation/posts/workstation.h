// The workstation's own values, settled at each opening of an accounting-year database by
// InitWorkstation: its number and whether it is the main post, the cheque and receipt printing
// keys of its KVB.INI, and where the office's rent-management program lives.
#pragma once

#include <QString>

namespace kvb {

struct WorkstationSettings {
    // KVB.INI [PARAM] USER; 1 when the data folder is on this workstation's disk C:.
    int WorkstationNo = 0;
    // Workstation 1 or 91, or data on the local disk C:.
    bool MainPost = false;

    // Cheque and receipt printing, KVB.INI [PARAM]:
    int ChequeReceiptLayout = 1; // NUMLCR, 1 to 3
    int ChequeLayout = 1;        // NUMLC, 0 to 3, else NUMLCR
    int ReceiptLayout = 1;       // NUMRC, 0 to 3, else NUMLCR
    QString NoPrintKinds;        // NONIMPLCR: codes of payment documents not to print ("RC")
    bool PrintChequesOn = true;  // IMPLCR is not "NON"
    QString DefaultPaymentRef;   // REF: the user reference of the letters' merge variable "REF"

    // The rent-management program (VARDO), with which GESTION.INI is exchanged: its folder
    // (ending with "\", empty when there is none), its name, and 1 when the exchange file lies in
    // its "CLIENT\" sub-folder. The settings loader clears the folder when the link is off.
    QString RentProgFolder;
    QString RentProgName;
    int RentProgClientSub = 0;
};

WorkstationSettings& Workstation();

// Called by the opener at each opening, once the lock file's path is set (SetOccLockFilePath):
// settles the values above and opens the lock file.
void InitWorkstation();

} // namespace kvb
