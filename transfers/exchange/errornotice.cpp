#include "transfers/exchange/errornotice.h"

#include "core/edi/interop/refusedrequest.h"
#include "core/files/operations/browsefolder.h"
#include "core/settings/globalsettings.h"
#include "core/users/currentuser.h"

namespace kvb {

ErrorNoticeCode ErrorNoticeFor(int state, const QString& userRef, const QString& answerText)
{
    switch (state) {
    case -2:
        return {QStringLiteral("202"), QStringLiteral("Demande supprimée par le logiciel car préparé depuis plus de 96h00.")};
    case -1:
        return {QStringLiteral("201"), QStringLiteral("Suppression opérée par ") + userRef + u'.'};
    case 99:
        return {QStringLiteral("301"), answerText};
    default:
        return {};
    }
}

bool ErrorNotices::Write(int state, const QString& nomao, const QString& answerText)
{
    if (Settings().InteropVersion < QLatin1String("2007") || nomao.isEmpty())
        return false;
    const ErrorNoticeCode notice = ErrorNoticeFor(state, CurrentUserRef(), answerText);
    if (notice.code.isEmpty())
        return false;
    if (!handChosen_)
        return SendVrtDemErr(notice.code, notice.text, nomao, QStringLiteral("***"));
    if (folder_.isEmpty())
        folder_ = BrowseFolder(0, QStringLiteral("Sélectionner le support ou le répertoire dans lequel enregistrer l'avis d'erreur :"));
    if (folder_.isEmpty())
        return false;
    return SendVrtDemErr(notice.code, notice.text, nomao, folder_ + u'\\');
}

} // namespace kvb
