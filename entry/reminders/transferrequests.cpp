/*
 * Counts the waiting request files, asks one question per kind and runs the caller's callback on
 * Yes, the payroll check handing over to the other one when it has opened nothing.
 */
#include "entry/reminders/transferrequests.h"

#include "core/edi/interop/interopfolders.h"
#include "core/records/prefs/prefs.h"
#include "core/records/year/yearflags.h"
#include "platform/uiservices/dialogservice.h"

namespace kvb {

namespace {

bool transferrequestsSubscriber()
{
    return ReadPref(Pref::AbonneCdcnetEdi).trimmed() == QLatin1String("1");
}

// The question for n requests of a kind ("" or "paie "); true on Yes.
bool transferrequestsAsk(int n, const QString& kind, const QString& caption)
{
    return platform::ui::MsgBox(QStringLiteral("Il y a %1 demande(s) de virement %2CDCNet-EDI en attente.\n"
                                               "Voulez-vous y accéder maintenant ?")
                                    .arg(n)
                                    .arg(kind),
                                platform::ui::vbQuestion | platform::ui::vbYesNo, caption)
        == platform::ui::vbYes;
}

} // namespace

void VerifEdiDem(const QString& caption, const std::function<void()>& openRequests)
{
    // The conditions are tested before the files are counted, so the folder is not looked at when
    // the answer could not be used.
    if (!openRequests || !transferrequestsSubscriber() || !EntryAllowed())
        return;
    const int waiting = CountDdvXmlFiles();
    if (waiting > 0 && transferrequestsAsk(waiting, QString(), caption))
        openRequests();
}

void VerifEdiDemSalaire(const QString& caption, const std::function<void()>& openRequests)
{
    // EntryAllowed is not consulted for the payroll requests, only later in VerifEdiDem.
    if (!openRequests || !transferrequestsSubscriber())
        return;
    const int waiting = CountPaieXmlFiles();
    if (waiting > 0 && transferrequestsAsk(waiting, QStringLiteral("paie "), caption)) {
        openRequests();
        // Once the callback has run for the payroll requests, leaving here avoids a second
        // question and a second opening.
        return;
    }
    VerifEdiDem(caption, openRequests);
}

} // namespace kvb
