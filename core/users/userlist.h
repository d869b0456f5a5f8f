// Reading the user table USERLIST of the open accounting-year database: a user's full name and
// the users of simplified days. A database without the table gives "".
#pragma once

#include <QString>

namespace kvb {

// "Administrateur" for "*A*"; otherwise PRENOM, a blank and NOM of the user with that REF,
// trimmed; "" when there is no such user.
QString GetUserFullName(const QString& ref);

// "/REF/" for each user of profile 5 ("Collaborateur" of simplified days), one after the other,
// so that a user is found by searching "/REF/"; "" when there is none.
QString GetSimplifiedUsers();

} // namespace kvb
