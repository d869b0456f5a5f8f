#include "shell/ui/quit/dquitter.h"

#include "core/files/operations/filetext.h"
#include "core/ini/inikeys.h"
#include "core/settings/componentfolder.h"
#include "core/settings/globalsettings.h"
#include "core/settings/programidentity.h"
#include "core/ui/forms/windows/formlook.h"
#include "core/workstation/posts/loggedusers.h"
#include "platform/os/paths/programfolders.h"
#include "platform/os/paths/paths.h"
#include "platform/ui/windows/mainwindow.h"
#include "platform/uiservices/twips.h"
#include "shell/ui/login/userwinplace.h"

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace kvb {

namespace {

const QString dquitterWatcherName = QStringLiteral("Veille TALVO-COMPTA.exe");

QString dquitterWatcherPath()
{
    return platform::ToWindowsPath(platform::ProgramFolders::work()) + QLatin1Char('\\') + dquitterWatcherName;
}

// The watcher is told whether to bring the program back to the front once the backup is over.
// The watcher itself is the maker's program, which is not run from here.
void dquitterTellWatcher()
{
    const QString watcher = dquitterWatcherPath();
    if (!ExistsFile(watcher))
        return;
    QFile held(platform::MapPath(watcher));
    const bool watcherRuns = !held.open(QIODevice::ReadWrite);
    const QWidget* main = platform::ui::MainWindow();
    const bool focus = watcherRuns || main == nullptr || !main->isVisible();
    WriteIniKey(QStringLiteral("VEILLE"), QStringLiteral("FOCUS"), focus ? QStringLiteral("1") : QStringLiteral("0"),
                GetWindowsFolder() + QStringLiteral("KVBC.INI"));
}

} // namespace

DQuitter::DQuitter(DQuitterHost host)
    : Window(QStringLiteral("DQuitter"))
    , Check1(new QCheckBox(QStringLiteral("Rouvrir automatiquement la prétaxe et consultation après la sauvegarde"), this))
    , Timer1(new QTimer(this))
    , host_(std::move(host))
{
    Label1.Add(0, new QLabel(QStringLiteral("Le poste principal va bientôt effectuer une sauvegarde."), this));
    Label1.Add(1, new QLabel(QStringLiteral("Vous devez quitter le programme de prétaxe et consultation pendant cette opération."),
                             this));
    Command1.Add(0, new QPushButton(QStringLiteral("Quitter maintenant"), this));
    Command1.Add(1, new QPushButton(QStringLiteral("Ne pas quitter (empêche la sauvegarde de la comptabilité)"), this));
    Check1->setChecked(true);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(15000);

    PlaceInTwips(Label1[0], 240, 240, 6600, 285);
    PlaceInTwips(Label1[1], 240, 600, 6600, 285);
    PlaceInTwips(*Check1, 240, 1080, 6600, 285);
    PlaceInTwips(Command1[0], 240, 1560, 2280, 420);
    PlaceInTwips(Command1[1], 2640, 1560, 4200, 420);
    setFixedSize(platform::ui::TwipsToPixelsX(7080), platform::ui::TwipsToPixelsY(2280));

    for (int index : Command1.Indices())
        connect(&Command1[index], &QPushButton::clicked, this, [this, index] { Command1_Click(index); });
    connect(Check1, &QCheckBox::clicked, this, &DQuitter::Check1_Click);
    connect(Timer1, &QTimer::timeout, this, &DQuitter::Timer1_Timer);
}

void DQuitter::OnLoad()
{
    ApplyFormLook(*this);
    const QWidget* main = platform::ui::MainWindow();
    setWindowTitle(main ? main->windowTitle() : QString());
    // A maintenance request: the others may not come back by themselves.
    if (ReadFileText(QStringLiteral("FINKVBC")).contains(QLatin1Char('*'))) {
        Check1->setChecked(false);
        Check1->setEnabled(false);
    }
    if (!IsConsultationPost()) {
        const QString title = Settings().ProgramTitle;
        Label1[1].setText(QStringLiteral("Vous devez quitter ") + title + QStringLiteral(" pendant cette opération."));
        Check1->setText(QStringLiteral("Rouvrir automatiquement ") + title + QStringLiteral(" après la sauvegarde"));
    }
    Timer1->start();
}

void DQuitter::Command1_Click(int index)
{
    if (index == 0)
        quitNow();
    else
        stay();
}

void DQuitter::Check1_Click()
{
    Command1[0].setFocus();
}

void DQuitter::Timer1_Timer()
{
    quitNow();
}

void DQuitter::quitNow()
{
    const bool reopen = Check1->isChecked();
    if (!host_.quit())
        return; // a window refused to close: the timer tries again
    UpdateLoggedUsers(true);
    if (reopen)
        dquitterTellWatcher();
    UpdateLoggedUsers(false);
    Timer1->stop();
    if (IsLoaded())
        Unload();
    host_.end();
}

void DQuitter::stay()
{
    UpdateLoggedUsers(true);
    host_.slowDown();
    Unload();
}

void ShowDQuitter(const DQuitterHost& host, bool showWindow)
{
    auto* dialog = new DQuitter(host);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    if (showWindow)
        dialog->Show(platform::ui::ShowMode::Modal);
    else {
        dialog->Load();
        dialog->Command1_Click(0);
        if (dialog->IsLoaded())
            dialog->Unload();
    }
}

} // namespace kvb
