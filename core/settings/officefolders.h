// The folders where the office keeps its files (closing prints, bank reconciliation, letters…).
// In a data folder shared by several offices, offices 2 and later keep theirs under
// "Offices\<CRPCEN>\"; Offices\Offices.txt of the data folder lists the offices.
#pragma once

#include <QString>

namespace kvb {

// Paths ending with "\"; all empty until InitOfficeFolders has run.
struct OfficeFolderPaths {
    QString Root;           // the data folder, or its "Offices\<code>\"
    QString ClosingPrints;  // Cloj
    QString BankReconciliation; // Rbq
    QString RentExchange;   // Gestion
    QString Ifu;            // IFU
    QString Das2;           // DAS2
    QString Voreli;         // VORELI
    QString RtfLetters;     // Courriers RTF
    QString Letters;        // Courriers
    QString AnnualDeclaration; // DAP
    QString Components;     // Components
    QString CsnFiles;       // FICEN
};

const OfficeFolderPaths& OfficeFolders();

// The number of the last office of Offices\Offices.txt whose CRPCEN is code; 0 when none.
int OfficeNumberOf(const QString& code);

// Run by the opener of an accounting-year database: finds the office whose CRPCEN is parameter 16
// in Offices\Offices.txt and sets the paths. For office 2 and later the folders are made (all but
// the DAS2 folder and the root); for a single office or office 1 nothing is made.
void InitOfficeFolders();

} // namespace kvb
