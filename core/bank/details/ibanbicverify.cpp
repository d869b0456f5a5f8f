#include "core/bank/details/ibanbicverify.h"

#include "core/edi/component/edigateway.h"
#include "core/edi/component/ediexchangefolder.h"
#include "core/ini/exeexchangefile.h"
#include "core/settings/globalsettings.h"
#include "platform/uiservices/dialogservice.h"
#include "platform/uiservices/msgbox.h"
#include "platform/vb/variant/error.h"

namespace kvb {

namespace {

const QString ibanbicTitle = QStringLiteral("Echec de la demande de vérification IBAN/BIC !");

QString ibanbicWithoutBlanks(const QString& text)
{
    return QString(text).remove(u' ');
}

void ibanbicReport(const QString& text)
{
    platform::ui::MsgBox(text, platform::ui::vbCritical, ibanbicTitle);
}

} // namespace

int VerifyIbanBic(const QString& iban, const QString& bic)
{
    const ExeExchangeFile exchange(EdiExchangeFolder() + QStringLiteral("VERIFIBAN.TXT"));
    exchange.Delete();
    const QString dem = QStringLiteral("DEM");
    exchange.Write(dem, QStringLiteral("IBAN"), ibanbicWithoutBlanks(iban));
    exchange.Write(dem, QStringLiteral("BIC"), ibanbicWithoutBlanks(bic));
    exchange.Write(dem, QStringLiteral("TITULAIRE"), QString()); // the holder is not sent

    try {
        RunEdiCommand(QStringLiteral("VERIFIBAN+") + Settings().EdiAppId, exchange.path());
    } catch (const platform::Error& error) {
        // A component that cannot be started is one more failure of the check, shown as the others.
        exchange.WriteFailure(error.description());
    }

    if (!exchange.Succeeded()) {
        ibanbicReport(exchange.ExeErr() + QStringLiteral("\r\n\r\nERR_CLASS : ") + exchange.ErrClass());
        return -1;
    }
    if (exchange.TypeMsg() != QLatin1String("ERR"))
        return exchange.MessageIsOne() ? 1 : 0;
    ibanbicReport(exchange.IdMsgShown() + QStringLiteral(" - ") + exchange.LibMsg() + QStringLiteral(" !"));
    return -1;
}

} // namespace kvb
