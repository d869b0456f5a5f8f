// The main window's one-second timer. Other features also call it right after they change the
// day or post, so a tick that comes while a run shows a message returns at once, and the steps
// that may show messages wait while a modal window is open (a modal window here leaves the main
// window enabled).
#include "shell/ui/mdimain.h"

#include "accounts/entrynumbers/lastentryno.h"
#include "core/records/maindb.h"
#include "core/records/prefs.h"
#include "core/settings/globalsettings.h"
#include "core/settings/programini.h"
#include "core/workstation/lowresources.h"
#include "entry/ui/entrymenucommands.h"
#include "entry/ui/fsaisie.h"
#include "platform/ui/forms.h"
#include "platform/ui/window.h"
#include "platform/uiservices/dialogservice.h"
#include "platform/vb/conversions.h"
#include "schema/diagnostic/filediagnostic.h"
#include "shell/timers/timerlog.h"
#include "shell/timers/timernotices.h"
#include "shell/ui/quit/quitrequestwatch.h"
#include "shell/ui/years/yearlist.h"

#include <QApplication>

namespace kvb {

namespace {

bool timer1SwitchOn(const QString& key)
{
    return platform::Val(ReadProgramParam(key, QStringLiteral("0"))) != 0;
}

bool timer1ModalOpen()
{
    if (QApplication::activeModalWidget() != nullptr)
        return true;
    for (platform::ui::Window* window : platform::ui::Forms()) {
        if (window->IsShownModal())
            return true;
    }
    return false;
}

// A step timed under its label.
template <typename Step>
void timer1Timed(const QString& label, Step step)
{
    TimerLogBegin(label);
    step();
    TimerLogEnd(label);
}

int timer1PrefNumber(Pref pref)
{
    return int(platform::Val(ReadPref(pref)));
}

} // namespace

void MDIMain::Timer1_Timer()
{
    if (timer1SwitchOn(QStringLiteral("SUSPEND_TIMER1")) || timer1Running_)
        return;
    timer1Running_ = true;
    TimerLogBegin(QStringLiteral("Timer1"));
    timer1Timed(QStringLiteral("Timer1:00_MaintainMenuFen()"), [this] { MaintainMenuFen(); });
    timer1Timed(QStringLiteral("Timer1:01_TestFINKVB"),
                [this] { quitWatch_->Timer1Step01([this](bool on) { setTimer1Enabled(on); }); });
    if (!ended_) {
        if (isEnabled() && !timer1ModalOpen()) {
            if (!timer1SwitchOn(QStringLiteral("SUSPEND_TIMER1_02")))
                timer1ParameterSync();
            if (!timer1SwitchOn(QStringLiteral("SUSPEND_TIMER1_03")))
                timer1Timed(QStringLiteral("Timer1:03_TestChgtDateOuTypeJournee"), [this] { timer1DayInStep(); });
        }
        timer1EntryNumberNotice();
    }
    TimerLogEnd(QStringLiteral("Timer1"));
    timer1Running_ = false;
}

// The cancellation setting of the workstation goes into parameter 323; the settings other
// features read follow the parameters.
void MDIMain::timer1ParameterSync()
{
    if (!MainDbOpen())
        return;
    const QString cancellations =
        QString::number(int(platform::Val(ReadProgramParam(QStringLiteral("IMPR_ANNUL"), QStringLiteral("1")))));
    if (cancellations != ReadPref(Pref::DesactiverMasquerAnnulation))
        WritePref(Pref::DesactiverMasquerAnnulation, cancellations);
    Settings().KeepCancellationsShown = timer1PrefNumber(Pref::DesactiverMasquerAnnulation);
    Settings().FeeAgreement = timer1PrefNumber(Pref::ConventionHonoraires);
    Settings().FeeAgreement2016 = timer1PrefNumber(Pref::ConventionHonoraires2016);
}

// Another workstation changed the accounting date or the day type: the captions follow.
void MDIMain::timer1DayInStep()
{
    if (MainDbOpen()
        && DayCaptionOutOfStep(windowTitle(), ReadPref(Pref::DateComptable), ReadPref(Pref::TypeJourneeEnCours))) {
        timer1Timed(QStringLiteral("Timer1:03_DateOuTypeJourneeChange"), [this] {
            const bool simplifiedBefore = windowTitle().endsWith(SimplifiedDayMark);
            LoadExerciceList(years_, YearMenu(), *this);
            FSaisie* entry = entry::OpenFSaisie();
            const bool simplifiedNow = windowTitle().endsWith(SimplifiedDayMark);
            if (entry != nullptr && simplifiedBefore != simplifiedNow) {
                QString caption = entry->Caption();
                caption.remove(SimplifiedDayMark);
                entry->SetCaption(simplifiedNow ? caption + SimplifiedDayMark : caption);
            }
        });
    }
    timer1Timed(QStringLiteral("Timer1:03_ResourcesValide()"), [] { CheckLowResources(); });
}

// The last posting had to repair its entry number: the user is told, and the files checked.
void MDIMain::timer1EntryNumberNotice()
{
    if (!EntryNumberingRepaired())
        return;
    ClearEntryNumberingRepaired();
    platform::ui::MsgBox(
        QStringLiteral("Une erreur s'est produite lors de l'attribution du numéro d'écriture de la dernière "
                       "comptabilisation. \r\n\r\n")
            + Settings().ProgramTitle
            + QStringLiteral(" vient de recalculer le numéro affecté erronément. Veuillez néanmoins effectuer un "
                             "diagnostic de contrôle et vérifier ensuite les numéros d'écritures des dernières "
                             "opérations."),
        platform::ui::vbCritical, Settings().ProgramTitle);
    DiagnosticFichiers(false);
}

} // namespace kvb
