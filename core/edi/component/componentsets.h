// The maker's component sets, shipped in the data folder under "Anx\#DLL\" and copied by each
// workstation into its component folder (GetDllFolder) when they are new or have changed.
// Registering them with Windows (regsvr32, regasm, the COM class registry) has no meaning here
// and is not done: the program only puts the files in place.
#pragma once

#include <QString>
#include <QStringList>

namespace kvb {

struct ComponentSet {
    QString name;         // as the maker names it ("WEXDAP", "Composants OT (PL)")
    QString sourceFolder; // in the data folder, ending with "\"
    QStringList files;    // paths relative to sourceFolder, in copy order
};

// Sets 1 to 11; sets 3 and 7 list every file of their source folder's tree at the time of the
// call. Raises 9 for another number.
ComponentSet GetComponentSet(int set);

// The component folder: where the sets are copied to.
QString GetComponentFolder();

// Copies each file of the set whose target is missing or differs from the source in length or in
// date and time of last change, keeping sub-folders. A file that cannot be copied is reported
// (except for set 8, which is copied silently): "Impossible de copier : …", and the others are
// still copied. Answers False when any file could not be copied.
bool InstallComponentSet(int set);

// Set when a file of set 7 (the OT components) was copied; the opener then asks the user to start
// the program again.
bool OtComponentsCopied();
void SetOtComponentsCopied(bool copied); // tests alone: the tests reset the flag the copy sets

// Whether the data folder holds the maker's components ("Anx\#DLL\"): an office that came from
// another installation brings them; an office made here has none.
bool MakerComponentsPresent();

// The start's own copies: the EDI component's settings "WexEdiCdc.ini" (from
// "Anx\#DLL\WEXEDICDC\") and "ChilkatMail.dll" (from "Anx\#DLL\") into the component folder when
// the target is missing or differs; errors are ignored.
void CopyStartupComponentFiles();

// Brings the EDI component's own files (Anx\#DLL\WEXEDICDC\) into the component folder: the
// .dll and .tlb only when they are there already and differ, the .exe, .pdb and .ini when they
// differ or are missing, Interop.CHILKATFTPLib.dll and ChilkatFTP.dll (from Anx\#DLL\) only
// when missing. A file the data folder does not hold is left out. Answers False when a file due
// could not be copied; the others are still copied. Then the EDI transaction types are loaded again
// from the component's ini (LoadTransactionTypes).
bool CopyEdiCompFiles();

} // namespace kvb
