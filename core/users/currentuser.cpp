#include "core/users/currentuser.h"

#include "core/amounts/amounts.h"
#include "core/records/recordset/records.h"
#include "platform/vb/variant/conversions.h"

namespace kvb {

namespace {

// The rights are Integer fields that older databases may leave Null: those count as 0.
int currentuserIntField(const platform::db::Recordset& row, const QString& field)
{
    return static_cast<int>(platform::Val(platform::CStr(GetField(row, field))));
}

} // namespace

CurrentUserRecord& CurrentUser()
{
    static CurrentUserRecord user;
    return user;
}

QString CurrentUserRef()
{
    return CurrentUser().REF;
}

void SetCurrentUserRef(const QString& ref)
{
    CurrentUser().REF = ref;
}

void SetAdministratorWithoutLogin()
{
    CurrentUserRecord& user = CurrentUser();
    user.REF = QStringLiteral("*A*");
    // Nobody of the user table is logged in: a number left from an earlier login would have the
    // rights of that user reloaded over these.
    user.NUM = 0;
    user.DisplayName = QStringLiteral("Administrateur");
    user.FirstName.clear();
    user.Surname = user.DisplayName;
    user.PROFIL = 99;
    user.EDIRIB = 1;
    user.EDISAISIE = 1;
    user.EDIVALID = 1;
    user.COMPTA1 = 1;
    user.COMPTA2 = 1;
    user.COMPTA3 = 3;
    user.COMPTA4 = 1;
    user.COMPTA5 = 1;
    user.COMPTA6 = 1;
    user.COMPTA7 = 1;
    user.SEUILDEBIT = 0;
}

void LoadCurrentUserRights(const platform::db::Recordset& userRow)
{
    CurrentUserRecord& user = CurrentUser();
    user.PROFIL = currentuserIntField(userRow, QStringLiteral("PROFIL"));
    user.EDIRIB = currentuserIntField(userRow, QStringLiteral("EDIRIB"));
    user.EDISAISIE = currentuserIntField(userRow, QStringLiteral("EDISAISIE"));
    user.EDIVALID = currentuserIntField(userRow, QStringLiteral("EDIVALID"));
    user.COMPTA1 = currentuserIntField(userRow, QStringLiteral("COMPTA1"));
    user.COMPTA2 = currentuserIntField(userRow, QStringLiteral("COMPTA2"));
    user.COMPTA3 = currentuserIntField(userRow, QStringLiteral("COMPTA3"));
    user.COMPTA4 = currentuserIntField(userRow, QStringLiteral("COMPTA4"));
    user.COMPTA5 = currentuserIntField(userRow, QStringLiteral("COMPTA5"));
    user.COMPTA6 = currentuserIntField(userRow, QStringLiteral("COMPTA6"));
    user.COMPTA7 = currentuserIntField(userRow, QStringLiteral("COMPTA7"));
    user.SEUILDEBIT = ParseMt(platform::CStr(GetField(userRow, QStringLiteral("SEUILDEBIT"))));
    user.NUM = currentuserIntField(userRow, QStringLiteral("NUM"));
}

} // namespace kvb
