#include "shell/ui/opener/openerlogin.h"

#include "core/users/login.h"

namespace kvb {

QString LoginCaption(const QString& yearCaption)
{
    return QString(yearCaption).replace(QStringLiteral(" du "), QStringLiteral("\r\n du "));
}

bool LoginAtOpening(YearOpeningWindow& window, const QString& yearCaption)
{
    if (AskLogin(LoginCaption(yearCaption)) != -1)
        return true;
    qint16 ask = 0;
    if (window.DoQuit(ask) != -1)
        return true;
    window.EndProgram();
    return false;
}

} // namespace kvb
