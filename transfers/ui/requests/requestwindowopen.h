// How "Demandes de virement CDCNet-EDI..." runs the request windows of both interop versions: under
// lock record 24, each window shown while it lists requests, and the account the account window
// hands back after "Nouveau..." taken as the debited account.
#pragma once

#include "platform/ui/windows/forms.h"
#include "platform/ui/windows/window.h"
#include "platform/uiservices/dialogservice.h"

#include <QString>
#include <functional>

namespace kvb {

// Runs run while this workstation holds lock record 24; when another one holds it, says so instead.
// While a request window is open the menu only brings it to the front.
void RunUnderRequestsLock(const std::function<void()>& run);

// The loaded and initialised window: shown when count is above 0, the caller waiting (events
// running) until it is hidden; "Il n'y a aucune demande de virement CDCNet-EDI en attente !" when it
// is 0, nothing at -1; then unloaded. The window is not modal: the account card "Nouveau..." opens
// in the main window must stay usable while it is open.
void ShowRequestWindow(platform::ui::Window& window, int count, const QString& caption);

// The account record's answer to the window that asked for a new account as requester: the open
// window takes the account as its debited account and checks its account box, whose message is
// shown titled with the window's caption. False when requester names another window.
template <class RequestWindow>
bool TakeNewDebitedAccount(const QString& requester, const char* asker, qint32 num)
{
    if (requester != QLatin1String(asker))
        return false;
    auto* window = platform::ui::FindForm<RequestWindow>();
    if (window == nullptr || num <= 0)
        return true;
    window->SetCPTDEB(num);
    QString message;
    window->ValidControl(window->Text2[13], message);
    if (!message.isEmpty())
        platform::ui::MsgBox(message, platform::ui::vbInformation, window->Caption());
    return true;
}

} // namespace kvb
