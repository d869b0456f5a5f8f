/*
 * Opens the follow-up window from the menu or as the compulsory step of the day. The captions come
 * from one function, so the menu, the window and the resume question name the follow-up alike. The
 * menu path first checks that the office is served, while the compulsory path opens the window
 * directly.
 */
#include "entry/ui/deposit/vorelimenu.h"

#include "core/records/prefs/prefs.h"
#include "core/ui/forms/windows/openforms.h"
#include "entry/deposit/followup/voreliday.h"
#include "entry/deposit/followup/voreliopening.h"
#include "entry/ui/deposit/fvoreli.h"
#include "platform/uiservices/dialogservice.h"

namespace kvb {

QString VoreliMenuCaption(int function)
{
    switch (function) {
    case vorelifunction::OldToNew: return QStringLiteral("Transfert ancien/nouveau DO...");
    case vorelifunction::Dormant: return QStringLiteral("Clients non mouvementés à transférer vers DO...");
    default: return QStringLiteral("Clients non mouvementés à transférer ce jour vers DO...");
    }
}

void RunVoreliMenuItem(int function)
{
    if (!VoreliServesOffice())
        return;
    OpenFVoreli(function, VoreliMenuCaption(function));
    FlashDummyForm();
}

void OpenVoreliDayRun()
{
    // Set before the window opens, so that the compulsory state already holds while it is being
    // opened.
    SetVoreliMandatory(true);
    OpenFVoreli(vorelifunction::DormantOfTheDay, VoreliMenuCaption(vorelifunction::DormantOfTheDay));
}

void AskResumeTransfertDO()
{
    if (platform::ui::MsgBox(ResumeTransfertDoQuestion(VoreliMenuCaption(vorelifunction::DormantOfTheDay)),
                             platform::ui::vbYesNo | platform::ui::vbQuestion,
                             QStringLiteral("Saisie au ") + ReadPref(Pref::DateComptable))
        == platform::ui::vbYes)
        OpenVoreliDayRun();
}

} // namespace kvb
