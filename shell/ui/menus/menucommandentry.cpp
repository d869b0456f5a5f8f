// The accounting menu's command entry, the help menu, and the second timer that polls the
// function keys and stops the program after a blocking technical incident.
#include "shell/ui/mdimain.h"

#include "core/commands/menurequests.h"
#include "core/records/year/maindb.h"
#include "core/records/year/maindbstandin.h"
#include "core/records/prefs/prefs.h"
#include "platform/ui/windows/forms.h"
#include "platform/vb/variant/error.h"
#include "core/settings/globalsettings.h"
#include "core/settings/programidentity.h"
#include "core/settings/programini.h"
#include "core/ui/forms/keyboard/keystates.h"
#include "core/ui/forms/menus/menubar.h"
#include "platform/os/processes/desktopcalculator.h"
#include "platform/os/processes/process.h"
#include "platform/uiservices/dialogservice.h"
#include "platform/vb/variant/conversions.h"
#include "print/ui/output/deferredwindow.h"
#include "core/mail/mailsend.h"
#include "schema/rebuild/rebuildblocking.h"
#include "shell/menus/abouttext.h"
#include "shell/menus/menutable.h"
#include "shell/ui/dialogs/faideracc.h"
#include "shell/ui/menus/functionkeys.h"

#include <QApplication>
#include <QFileInfo>
#include <QTimer>

namespace kvb {

namespace {

// Timer2 reads its switches once: a tick every millisecond while a key is held cannot read an ini
// file each time.
struct MenucommandentryTimer2Keys {
    bool suspended = false;
    int autosave = 0;
};

const MenucommandentryTimer2Keys& menucommandentryTimer2Keys()
{
    static const MenucommandentryTimer2Keys keys{
        .suspended = platform::Val(ReadProgramParam(QStringLiteral("SUSPEND_TIMER2"), QStringLiteral("0"))) != 0,
        .autosave = int(platform::Val(ReadProgramParam(QStringLiteral("AUTOSAVE"), QStringLiteral("0"))))};
    return keys;
}

} // namespace

void MDIMain::MenuCompta_Click(int index)
{
    commands_.Run(QStringLiteral("MenuCompta"), index);
}

void MDIMain::MenuUtil_Click(int index)
{
    commands_.Run(QStringLiteral("MenuUtil"), index);
}

void MDIMain::MenuHelp_Click(int index)
{
    commands_.Run(QStringLiteral("menuHelp"), index);
}

void MDIMain::ShowDeferredPrints()
{
    PrDiff& window = platform::ui::DefaultForm<PrDiff>();
    if (window.isVisible())
        window.activateWindow();
    else
        window.Show();
}

// The About box is titled with its entry's caption.
void MDIMain::ShowAbout()
{
    platform::ui::MsgBox(ComposeAboutText(GatherAboutFacts()), platform::ui::vbInformation,
                         Menu(QStringLiteral("menuHelp"))->Caption(int(MenuHelpItem::APropos)));
}

void MDIMain::ShowShortcutHelp()
{
    FAideRacc window;
    window.Show(platform::ui::ShowMode::Modal);
    window.Unload();
}

// The calculator named in KVB.INI [PARAM] CALCULATRICE, else the desktop's; the user is told
// when there is none or it cannot start.
void MDIMain::StartCalculator()
{
    const QString title = QStringLiteral("Calculatrice");
    QString calculator = ReadProgramParam(QStringLiteral("CALCULATRICE"), QString());
    if (calculator.isEmpty())
        calculator = platform::DesktopCalculator();
    if (calculator.isEmpty()) {
        platform::ui::MsgBox(QStringLiteral("Aucune calculatrice n'est installée sur ce poste."), platform::ui::vbInformation,
                             title);
        return;
    }
    try {
        platform::StartDetached(calculator, {});
    } catch (const platform::Error& error) {
        platform::ui::MsgBox(QStringLiteral("La calculatrice n'a pas pu être lancée :\r\n\r\n") + error.description(),
                             platform::ui::vbExclamation, title);
    }
}

// A request for improvement: the mail is written by the user before it goes; "Annuler" sends
// nothing.
void MDIMain::WriteToMaker()
{
    SendMailMapi(QString(), ReadProgramParam(QStringLiteral("MAIL_EDITEUR"), QString()),
                 ReadPref(Pref::Crpcen) + QStringLiteral(" - Demande d'amélioration"), QString(), true);
}

void MDIMain::Timer2_Timer()
{
    const MenucommandentryTimer2Keys& keys = menucommandentryTimer2Keys();
    // No function key opens a window on a closed year standing in for the open database.
    if (!keys.suspended && !MainDbStandInActive()) {
        const QString database = MainDbOpen() ? QFileInfo(MainDb().Name()).fileName().toUpper() : QString();
        // Set only on a change: each setting is mirrored to the maker's menu bar.
        const bool autoCopy = keys.autosave > 0 && database.endsWith(QLatin1String("KVB.MDB"));
        if (Menu(QStringLiteral("MenuUtil"))->Visible(80) != autoCopy)
            setMenuVisible(QStringLiteral("MenuUtil"), 80, autoCopy);
        shortCutTest();
    }
    if (!BlockingErrorText().isEmpty()) {
        timer2_->stop();
        setEnabled(false);
        platform::ui::MsgBox(QStringLiteral("Un incident technique a rendu l'utilisation de votre programme impossible !") +
                                 QStringLiteral("\r\n\r\nVeuillez contacter ") + MakerTitle +
                                 QStringLiteral(" afin de poursuivre."),
                             platform::ui::vbCritical, Settings().ProgramTitle);
        EndProgram();
        return;
    }
    setTimer2Pace(AnyKeyHeld());
}

void MDIMain::setTimer2Pace(bool keyHeld)
{
    const int interval = keyHeld ? 1 : timer2RestingInterval;
    // A timer stopped on purpose (the print progress window) stays stopped.
    if (timer2_->isActive() && timer2_->interval() != interval)
        timer2_->setInterval(interval);
}

void MDIMain::shortCutTest()
{
    // The program has the keyboard when one of its windows is active, even one without a focusable
    // control (the frame alone after the opening). A modal window holds the main window as if it
    // were disabled: its keys are its own, and a key would open a window already shown.
    const bool usable = isEnabled() && !isMinimized() && QApplication::activeWindow() != nullptr
        && QApplication::activeModalWidget() == nullptr;
    if (!usable)
        ForgetKeyPresses();
    ShortCutTest({.mainWindowUsable = usable,
                  .keyDownThrottled = KeyDownThrottled,
                  .keyDown = IsKeyDown,
                  .run = [this](const QString& array, int index) { MenuClick(array, index); }});
}

} // namespace kvb
