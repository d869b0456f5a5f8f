// What the workstation's locks and registration need of the rest of the program: the yield of
// the main window, the entry numbering, the parameter store, two program-wide flags, the logged
// user, the Windows user name and the table USER of the open accounting-year database. The shell
// installs one implementation at start-up, before it opens a database; tests install their own.
#pragma once

#include "core/records/prefs/prefnames.h"
#include "platform/vb/variant/variant.h"

#include <QString>
#include <vector>

namespace kvb {

// A row of table USER, fields as the database gives them (any of them may be Null).
struct UserRow {
    platform::Variant USERNUMBER;
    platform::Variant USERNAME;
    platform::Variant INSAISIE;
    platform::Variant COUNTECR;
    platform::Variant COUNTECRA;
};

class WorkstationServices {
public:
    virtual ~WorkstationServices() = default;

    // DoEventsGuarded: pending events run with the main window disabled.
    virtual void DoEventsGuarded() = 0;

    // GetLastNoEcr on the open database: the last ordinary entry number, or with edi the last
    // EDI entry number.
    virtual qint32 LastEntryNo(bool edi) = 0;

    // ReadPref on the open database: the trimmed text of a numbered parameter, "" when missing.
    virtual QString ReadPref(Pref num) = 0;

    // RentLinkOn of the program-wide settings: the link with the rent-management program is on.
    virtual bool RentLinkOn() = 0;

    // The open database is the demonstration database (its name ends with "ZIVUVU.MDB").
    virtual bool IsDemoDatabase() = 0;

    // The logged user's reference; "" while nobody is logged in.
    virtual QString CurrentUserRef() = 0;

    // GetWinUserName: the logon name of the workstation's user.
    virtual QString WinUserName() = 0;

    // Every row of table USER.
    virtual std::vector<UserRow> ReadUserRows() = 0;

    // Sets USERNAME and INSAISIE of the row whose USERNUMBER is userNumber (EditRec, UpdateRec);
    // a missing row is not created.
    virtual void UpdateUserRow(int userNumber, const QString& userName, int inSaisie) = 0;
};

// nullptr uninstalls. The object stays the caller's.
void InstallWorkstationServices(WorkstationServices* services);

// The installed services; using them before any is installed is a wiring fault of the program,
// which stops it with a message saying so.
WorkstationServices& InstalledWorkstationServices();

} // namespace kvb
