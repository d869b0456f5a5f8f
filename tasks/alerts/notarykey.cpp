#include "tasks/alerts/notarykey.h"

#include "core/settings/programini.h"
#include "core/users/currentuser.h"
#include "core/users/login.h"

namespace kvb {

namespace {

constexpr int notarykeyNotary = 4;
constexpr int notarykeyAdministrator = 99;

} // namespace

bool ConfirmNotaryKey(const QString& caption)
{
    const CurrentUserRecord before = CurrentUser();
    const QString beforeRef = CurrentUserRef();
    const QString remembered = ReadProgramParam(QStringLiteral("PROFIL"), QString());
    const bool given = AskPass(caption) != -1;
    const int profile = CurrentUser().PROFIL;
    CurrentUser() = before;
    SetCurrentUserRef(beforeRef);
    if (ReadProgramParam(QStringLiteral("PROFIL"), QString()) != remembered)
        WriteProgramParam(QStringLiteral("PROFIL"), remembered);
    return given && (profile == notarykeyNotary || profile == notarykeyAdministrator);
}

} // namespace kvb
