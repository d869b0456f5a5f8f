#include "core/ui/forms/controls/saisieincorrecte.h"

#include "core/ui/forms/keyboard/formfocus.h"
#include "platform/uiservices/dialogservice.h"
#include "platform/ui/windows/forms.h"

namespace kvb {

void MsgSaisieIncorrecte(const QString& text)
{
    if (text.isEmpty())
        return;
    const int style = platform::ui::vbExclamation + platform::ui::vbOKOnly;
    platform::ui::MsgBox(text, style, QStringLiteral("Saisie incorrecte"));
}

void MsgSaisieIncorrecteEcr(const QString& text)
{
    if (text.isEmpty())
        return;
    if (platform::ui::Window* entry = platform::ui::FindForm(QStringLiteral("FSaisie")))
        SetFocusSafe(*entry);
    MsgSaisieIncorrecte(text);
}

void MsgSaisieIncorrecteOn(const QString& text, QWidget& form)
{
    if (text.isEmpty())
        return;
    SetFocusSafe(form);
    MsgSaisieIncorrecte(text);
}

} // namespace kvb
