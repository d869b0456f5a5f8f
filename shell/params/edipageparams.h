// The "CDCNet-EDI" page of the general parameters: the interop versions shared with the
// deed-drafting software and the CDCNet-EDI versions with what each stores, the paths of the
// interop share, the waiting version's label, the new deposit account's button, and the checks of
// the 2005-mode folders and their standard paths.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace kvb {

// The interop versions of Option10(0) to Option10(3).
struct InteropVersion {
    const char* caption;
    const char* stored;           // PREF 316 and 333
    const char* name;             // in the messages
    const char* deedMarker;       // written by the deed-drafting software in the SYNC folder
    const char* accountingMarker; // written by the accounting
};
const QList<InteropVersion>& InteropVersions();

// The CDCNet-EDI versions of Option11(0) to Option11(6); "8.1" and "8.3" are never shown.
struct EdiVersionOption {
    const char* caption;
    const char* stored; // PREF 334
    bool hidden;
};
const QList<EdiVersionOption>& EdiVersionOptions();

// The option whose stored value equals the parameter, -1 for none.
int InteropOptionOf(const QString& stored);
int EdiOptionOf(const QString& stored);

// The waiting label for the version waiting for activation (PREF 333): empty for a value that
// names no version the deed-drafting software may activate.
QString InteropWaitingText(const QString& waiting);

// The share typed as "X:" or "X:\" (blanks ignored): the drive every post maps.
bool InteropShareIsDrive(const QString& share);
// The mapping button shows for a network name ("\\server\share").
bool InteropShareIsNetworkName(const QString& share);
// The requests, notices, errors and invoices paths that follow the share.
QStringList InteropSharePaths(const QString& share);

// The new deposit account's button ("Activation du nouveau DO" / "Désactivation VORELI") for the
// period (PREF 364): its caption (the current one kept past the first periods) and whether it
// may be pressed.
QString NewDepositButtonCaption(const QString& period, const QString& current);
bool NewDepositButtonEnabled(const QString& period);
// Shown on the EDI page while version "9" or "10" is chosen.
bool NewDepositButtonShown(bool ediPage, int ediOption);
// The period the button moves to: back to 0 from 1, else one further.
QString NextDepositPeriod(const QString& period);
// The count of unmoved clients proposed daily for the transfer (PREF 362), at least 20.
QString DailyUnmovedClients(const QString& count);
QString NewDepositQuestion(const QString& caption);

// Shown when the window opens on this page to activate CDCNet-EDI version 11 (programTitle: the
// program's title).
QString EdiV11ActivationNotice(const QString& programTitle);

// "Vérifier..." of a 2005-mode folder: made and listed for an interop version in service below
// "2007", else a file written, read back and deleted in it. The error's description, empty when
// the folder may be used.
QString CheckInteropFolder(const QString& path, const QString& interopVersion);
QString InteropFolderErrorMessage(const QString& path, const QString& description);

// "Chemins standards..." read from Anx\Teleactes.ini of the data folder.
QString StandardPathsIni();
// The entries of the pop-up: the values of keys 1TT to 10TT of section PARAM that are not empty.
QStringList StandardPathEntries(const QString& ini);
struct StandardPaths {
    QString notices;
    QString requests;
    QString info; // shown when not empty, "§" made a line break
};
// The paths of an entry: TALVO's own folders under the data folder (ending with "\"), else the
// entry's section, "@KVB\" standing for the data folder in its network form.
StandardPaths StandardPathsOf(const QString& entry, const QString& ini, const QString& dataFolder);

} // namespace kvb
