#include "transfers/ui/requestboxes.h"

#include "core/amounts/amounts.h"
#include "core/records/prefs.h"
#include "core/settings/amountsettings.h"
#include "entry/ui/dmatch.h"
#include "platform/uiservices/dialogservice.h"
#include "platform/vb/conversions.h"

#include <QLineEdit>

namespace kvb {

namespace {

const char* const requestBoxRed = "color: rgb(255, 0, 0)";

} // namespace

void ShowRequestBalance(QLineEdit& box, double value, bool red)
{
    const bool debitCredit = platform::Val(ReadPref(Pref::SaisieDc)) == 1;
    box.setText(debitCredit ? FormatMtDC(value, AmountFormat()) : FormatNum(value, AmountFormat()));
    box.setStyleSheet(red ? QString::fromLatin1(requestBoxRed) : QString());
}

bool RequestBalanceRed(const QLineEdit& box)
{
    return box.styleSheet() == QLatin1String(requestBoxRed);
}

void ShowRequestBoxMessage(const QString& message)
{
    if (!message.isEmpty())
        platform::ui::MsgBox(message, platform::ui::vbExclamation, QStringLiteral("Attention"));
}

void OpenRequestAccountHistory(qint32 num, const QString& caption)
{
    DMatch* history = NewDMatch();
    history->init(num, {}, true);
    history->SetCaption(caption);
    history->Show(platform::ui::ShowMode::Modal);
}

} // namespace kvb
