#include "installer/quit/postsquit.h"

#include "core/files/filetext.h"
#include "core/settings/programini.h"
#include "core/workstation/companionquit.h"
#include "core/workstation/loggedusers.h"
#include "core/workstation/quitprogress.h"
#include "core/workstation/runningholds.h"
#include "platform/os/paths.h"
#include "platform/os/pathtext.h"
#include "platform/uiservices/dialogservice.h"
#include "platform/uiservices/hourglass.h"

#include <QCoreApplication>
#include <QFile>

namespace kvb {

namespace {

class PostsquitRealClock : public InstallerWaitClock {
public:
    QDateTime Now() override { return QDateTime::currentDateTime(); }
    void Pause() override { QCoreApplication::processEvents(QEventLoop::AllEvents, 100); }
};

InstallerWaitClock*& postsquitInstalledClock()
{
    static InstallerWaitClock* clock = nullptr;
    return clock;
}

InstallerWaitClock& postsquitClock()
{
    static PostsquitRealClock real;
    InstallerWaitClock* installed = postsquitInstalledClock();
    return installed ? *installed : real;
}

// "now + 2 s is not past the deadline": a pass is still worth making.
bool postsquitBefore(const QDateTime& deadline)
{
    return postsquitClock().Now().addSecs(2) <= deadline;
}

QString postsquitSecondsLeft(const QDateTime& deadline)
{
    return QString::number(qMax<qint64>(0, postsquitClock().Now().secsTo(deadline)));
}

QString postsquitTitle()
{
    return ExistsFile(QStringLiteral("WEX Gérance.TXT")) ? QStringLiteral("WEX Gérance") : QStringLiteral("TALVO COMPTA");
}

bool postsquitYes(const QString& question, const QString& title)
{
    return platform::ui::MsgBox(question, platform::ui::vbQuestion + platform::ui::vbYesNo, title) == platform::ui::vbYes;
}

// A program other than the main one is free when it can be opened for writing.
bool postsquitOpensForWriting(const QString& exe)
{
    QFile file(platform::MapPath(exe));
    return !file.exists() || file.open(QIODevice::ReadWrite);
}

// Without the logged-users file: the holds alone tell who runs.
bool postsquitByInUseTests(const QString& purpose, const QString& title)
{
    bool consultation = IsConsultationProgramInUse();
    bool multi = IsMultiSaisieInUse();
    QString users = consultation ? QStringLiteral("la prétaxe et consultation") : QString();
    int waitSeconds = 30;
    if (multi) {
        users += (users.isEmpty() ? QString() : QStringLiteral(" et ")) + title;
        waitSeconds = 59;
    }
    const bool ask = postsquitYes(QStringLiteral("Des postes du réseau utilisent actuellement ") + users
                                      + QStringLiteral(".\rVoulez-vous leur envoyer un message les invitant à quitter afin de permettre ")
                                      + purpose
                                      + QStringLiteral(" ?\r\n\r\nIls seront avertis automatiquement dès que la sauvegarde sera terminée."),
                                  title);
    SignalCompanionQuit(true);
    if (!ask)
        return false;
    bool busy = true;
    bool wait = true;
    while (wait) {
        bool stopped = false;
        {
            QuitProgress progress(title, true);
            progress.SetText(QStringLiteral("Fermeture des consultations sur le réseau..."));
            const QDateTime deadline = postsquitClock().Now().addSecs(waitSeconds);
            while (busy && postsquitBefore(deadline) && !progress.StopRequested()) {
                postsquitClock().Pause();
                progress.SetText(QStringLiteral("Fermeture des postes sur le réseau...\r ") + postsquitSecondsLeft(deadline)
                                 + QStringLiteral(" secondes ..."));
                busy = IsConsultationProgramInUse() || IsMultiSaisieInUse();
            }
            stopped = progress.StopRequested();
        }
        const QString seconds = QString::number(waitSeconds);
        wait = busy && !stopped
            && postsquitYes(QStringLiteral("Les postes du réseau n'ont pas tous quitté le programme après ces ") + seconds
                                + QStringLiteral(" secondes de patience.\rVoulez-vous attendre ") + seconds
                                + QStringLiteral(" secondes supplémentaires ?"),
                            title);
    }
    return !busy;
}

// Who still runs: the workstations listed under the request, and one line more for a program
// still holding its files without having listed itself.
QString postsquitRemaining(const QString& title)
{
    const QString listed = ListLoggedUsers();
    if (!listed.isEmpty() || !IsMainProgramInUse())
        return listed;
    return QStringLiteral("- un poste non identifié utilise ") + title;
}

bool postsquitByLoggedUsers(bool starFree, bool fullFirstWait, const QString& title)
{
    constexpr int waitSeconds = 30;
    const QString notLeft = QStringLiteral("Le(s) poste(s) ci-dessous n'ont pas quitté le programme après ces 30 secondes de patience :\r\n");
    KillLoggedUsersFile();
    SignalCompanionQuit(starFree);
    int cycles = 0;
    bool wait = true;
    while (wait) {
        {
            const QString analysing = QStringLiteral("Analyse de l'activité sur le réseau...");
            QuitProgress progress(analysing);
            progress.SetText(analysing);
            // A few seconds for every workstation to list itself.
            const QDateTime settled = postsquitClock().Now().addSecs(5);
            while (postsquitBefore(settled))
                postsquitClock().Pause();
            ++cycles;
            const QDateTime deadline = postsquitClock().Now().addSecs(waitSeconds);
            QString remaining = fullFirstWait ? QStringLiteral("***") : postsquitRemaining(title);
            while (!remaining.isEmpty() && postsquitBefore(deadline)) {
                postsquitClock().Pause();
                progress.SetText(QStringLiteral("Patientez pendant que les utilisateurs sont invités à quitter ") + title
                                 + QStringLiteral("...\r ") + postsquitSecondsLeft(deadline) + QStringLiteral(" secondes ..."));
                if (cycles > 1)
                    remaining = postsquitRemaining(title);
            }
        }
        const QString remaining = postsquitRemaining(title);
        wait = !remaining.isEmpty()
            && postsquitYes(notLeft + remaining + QStringLiteral("\r\n\r\nVoulez-vous attendre 30 secondes supplémentaires ?"), title);
    }
    const QString remaining = postsquitRemaining(title);
    if (!remaining.isEmpty())
        platform::ui::MsgBox(notLeft + remaining, platform::ui::vbCritical, title);
    platform::ui::SetHourglass(false);
    return remaining.isEmpty();
}

} // namespace

void InstallInstallerWaitClock(InstallerWaitClock* clock)
{
    postsquitInstalledClock() = clock;
}

bool VerifQuitte(const QString& exe)
{
    const QString name = platform::FileNameOfPath(exe).toUpper();
    const bool mainProgram = name == QLatin1String("KVB.EXE") || name == QLatin1String("KVBC.EXE");
    if (mainProgram ? !IsMainProgramInUse() : postsquitOpensForWriting(exe))
        return true;
    const bool asked = AskPostsToQuit(true, false, QStringLiteral("la mise à jour"), true);
    // Another program may still run once the main programs have quit.
    return asked && (mainProgram || postsquitOpensForWriting(exe));
}

bool AskPostsToQuit(bool ask, bool starFree, const QString& purpose, bool fullFirstWait)
{
    if (!ask || !IsMainProgramInUse())
        return true;
    const QString title = postsquitTitle();
    if (ReadProgramParam(QStringLiteral("LOGUSERS"), QStringLiteral("1")) != QLatin1String("1"))
        return postsquitByInUseTests(purpose, title);
    return postsquitByLoggedUsers(starFree, fullFirstWait, title);
}

} // namespace kvb
