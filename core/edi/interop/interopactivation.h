// The switch to a new interop version with the deed-drafting software. Each side drops a marker
// in the share's SYNC folder when it is ready; the accounting side activates the version waiting
// (parameter 333) once the drafting side's marker is there, the rights on the exchange folders
// are sufficient and no exchange of the old version is under way.
#pragma once

#include <QString>

namespace kvb {

// The name users know a version in force by ("Télé@ctes 2007"…, "Télé@ctes 2005" for any
// other text) and the name of a version to activate ("Télé@ctes 2008", "Télé@ctes V4", else
// "Télé@actes 2007", spelled so).
QString InteropVersionName(const QString& version);
QString InteropNewVersionName(const QString& version);

// The markers of a version in the SYNC folder: the drafting side's and the accounting side's.
struct InteropMarkers {
    QString drafting;
    QString accounting;
};
InteropMarkers InteropMarkersOf(const QString& version);

// Creates the empty marker file at path; a marker that cannot be written is passed over (the
// other side keeps waiting, and the next opening tells).
void DropInteropMarker(const QString& path);

// The SYNC folder: the requests folder of parameter 318 resolved under the share, "\DDV" turned
// into "\SYNC", ending with "\".
QString GetSyncDir();

// True when the requests or notices folder holds an "*.xml" file, or a transfer sent through the
// drafting software (NOMAO set) carries an EDI number.
bool HasPendingInteropWork(const QString& ddvDir, const QString& aopDir);

// The rights on one tested folder, "OUI" or "NON" each; TESTDROITS.TMP is created, read and
// deleted by path, the current folder untouched.
struct FolderRights {
    QString write;
    QString read;
    QString remove;
};
FolderRights TestFolderRights(const QString& folder);

// Whether the rights of the five folders (requests, notices, refusal reports, SYNC, e-invoices)
// allow the switch: write and read on each, delete on the requests folder.
bool InteropRightsSufficient(const FolderRights (&rights)[5]);

// The rights test of the five exchange folders (parameters 317, 318, 319, 320 and 339 as given),
// against the version to activate (the program-wide version in force, set by the caller) and old,
// the version it replaces. Shows its report and answers true when the new version may be
// activated: rights sufficient and nothing of the old version pending.
bool TestInteropRights(const QString& share, const QString& ddv, const QString& aop, const QString& err,
                       const QString& fac, const QString& old);

// Put a version in force: parameter 316, the accounting side's marker in the SYNC folder of the
// share's drive (X: unless parameter 317 names a drive), a row of type 13 in the activity journal.
void ActivateInterop2007();
void ActivateInterop2008();
void ActivateInteropV4();

// At the opening of an accounting year: when a version waits (parameter 333) and the drafting
// side's marker is there, tells the user, tests the rights and activates it when they allow.
// The program-wide version in force is read again from parameter 316 in every case.
void CheckInteropVersion();

} // namespace kvb
