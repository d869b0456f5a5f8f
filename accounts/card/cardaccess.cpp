#include "accounts/card/cardaccess.h"

#include "accounts/records/cptkinds.h"
#include "core/users/accessrights.h"
#include "core/users/currentuser.h"

namespace kvb {

namespace {

constexpr int cardaccessCollaborateur = 5;

bool cardaccessNeedsRight(const QString& classe, int confidentiel, const QString& ncpt)
{
    if (!classe.isEmpty())
        return IsConfidentialClass(classe) || confidentiel == 1;
    return !(ncpt.startsWith(QLatin1String("54")) && CurrentUser().PROFIL == cardaccessCollaborateur);
}

} // namespace

bool MayOpenAccount(const QString& classe, int confidentiel, const QString& ncpt)
{
    return !cardaccessNeedsRight(classe, confidentiel, ncpt) || VerifDroitAcces(accessfn::ComptesGeneraux);
}

} // namespace kvb
