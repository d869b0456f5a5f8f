/*
 * Decides whether to hold back a module, from the draft count and the last module alerted, both
 * kept in the program's parameters. The tests that need no dialogue come first.
 */
#include "shell/day/draftalert.h"

#include "core/records/prefs/prefs.h"
#include "core/settings/programini.h"
#include "platform/uiservices/dialogservice.h"
#include "platform/vb/variant/conversions.h"

namespace kvb {

bool AlertBrouillard(const QString& module, const std::function<void()>& openEntry)
{
    const QString waiting = ReadProgramParam(QStringLiteral("BROUILLARD"), QStringLiteral("0"));
    if (platform::Val(waiting) <= 0 || ReadPref(Pref::AfficheNoEcrApresComptabilisation) == QLatin1String("1"))
        return false;
    const QString alerted = QStringLiteral("BROUILLARD_ALERTE");
    // One module name is kept: the same module stays silent, while a different one asks and takes
    // its place.
    if (ReadProgramParam(alerted, QString()) == module)
        return false;
    // Stored before the question, so that a refusal also counts as having been asked.
    WriteProgramParam(alerted, module);
    const int answer = platform::ui::MsgBox(
        QStringLiteral("Il y a ") + waiting
            + QStringLiteral(" écriture(s) en attente dans le brouillard de la saisie des écritures.\r\n"
                             "Vous devriez comptabiliser le brouillard avant d'utiliser ce module, car sinon les numéros\r\n"
                             "d'écritures qu'il prévoyait seront modifiés suite aux comptabilisations intervenues "
                             "entre-temps.\r\n\r\n"
                             "Voulez-vous d'abord accéder à la saisie d'écritures afin de comptabiliser ?"),
        platform::ui::vbQuestion + platform::ui::vbYesNo, QStringLiteral("Ecritures présentes dans le brouillard"));
    if (answer != platform::ui::vbYes)
        return false;
    // Without an openEntry the answer is still true, and the caller stops all the same.
    if (openEntry)
        openEntry();
    return true;
}

} // namespace kvb
