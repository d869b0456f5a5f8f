// The logged user as the rest of the program sees it: who it is, its profile, its rights and its
// client debit limit. A login sets it and every rights check reads it until the next login;
// before the first login the reference is "" and nothing is granted.
#pragma once

#include "platform/db/recordset/recordset.h"

#include <QString>

namespace kvb {

struct CurrentUserRecord {
    // "*A*" for the administrator, "*C*" for the consultation post, else REF of USERLIST.
    QString REF;
    // NUM of USERLIST; 0 for a built-in profile.
    qint32 NUM = 0;
    // From the chosen entry of the login list: the text after its "-", split at the
    // non-breaking space into first name and surname.
    QString DisplayName;
    QString FirstName;
    QString Surname;
    // 1 "Comptable", 2 "Clerc", 3 "Autre profil", 4 "Notaire", 5 "Collaborateur" of simplified
    // days, 99 the administrator.
    int PROFIL = 0;
    // Rights, granted when 1.
    int EDIRIB = 0;
    int EDISAISIE = 0;
    int EDIVALID = 0;
    int COMPTA1 = 0;
    int COMPTA2 = 0;
    int COMPTA3 = 0;
    int COMPTA4 = 0;
    int COMPTA5 = 0;
    int COMPTA6 = 0;
    int COMPTA7 = 0;
    double SEUILDEBIT = 0;
};

CurrentUserRecord& CurrentUser();

QString CurrentUserRef();
void SetCurrentUserRef(const QString& ref);

// The office works without passwords: the administrator with every right (COMPTA3 at 3, as
// the annual-closing entry tests it as a count) and no debit limit.
void SetAdministratorWithoutLogin();

// Takes the profile, the ten rights, the debit limit (an amount) and the user number from the
// current row of a recordset on USERLIST; name and reference stay as they are.
void LoadCurrentUserRights(const platform::db::Recordset& userRow);

} // namespace kvb
