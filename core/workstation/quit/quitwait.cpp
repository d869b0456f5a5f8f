#include "core/workstation/quit/quitwait.h"

#include "core/workstation/quit/quitclock.h"
#include "core/workstation/quit/quitprogress.h"
#include "core/workstation/quit/runningholds.h"
#include "platform/uiservices/dialogservice.h"
#include "platform/uiservices/mainwindowstate.h"

namespace kvb {

void QuitWaitPause()
{
    platform::ui::SetMainWindowEnabled(false);
    InstalledQuitClock().Pause();
}

QDateTime QuitWaitNow()
{
    return InstalledQuitClock().Now();
}

bool QuitWaitBefore(const QDateTime& deadline)
{
    return QuitWaitNow().addSecs(2) <= deadline;
}

QString QuitWaitSecondsLeft(const QDateTime& deadline)
{
    return QString::number(qMax<qint64>(0, QuitWaitNow().secsTo(deadline)));
}

bool WaitForListedPosts(const QString& title, bool waitFirstPeriod, const std::function<QString()>& remaining,
                        const QString& countdownBreak)
{
    constexpr int periodSeconds = 30;
    const QString notLeft =
        QStringLiteral("Le(s) poste(s) ci-dessous n'ont pas quitté le programme après ces 30 secondes de patience :\r\n");
    int periods = 0;
    bool wait = true;
    while (wait) {
        {
            const QString analysing = QStringLiteral("Analyse de l'activité sur le réseau...");
            QuitProgress progress(analysing);
            progress.SetText(analysing);
            // A few seconds for every workstation to list itself.
            const QDateTime settled = QuitWaitNow().addSecs(5);
            while (QuitWaitBefore(settled))
                QuitWaitPause();
            ++periods;
            const QDateTime deadline = QuitWaitNow().addSecs(periodSeconds);
            QString left = waitFirstPeriod ? QStringLiteral("***") : remaining();
            while (!left.isEmpty() && QuitWaitBefore(deadline)) {
                QuitWaitPause();
                progress.SetText(QStringLiteral("Patientez pendant que les utilisateurs sont invités à quitter ") + title
                                 + QStringLiteral("...") + countdownBreak + QuitWaitSecondsLeft(deadline) + QStringLiteral(" secondes ..."));
                if (periods > 1)
                    left = remaining();
            }
        }
        const QString left = remaining();
        wait = !left.isEmpty()
            && platform::ui::MsgBox(notLeft + left + QStringLiteral("\r\n\r\nVoulez-vous attendre 30 secondes supplémentaires ?"),
                                    platform::ui::vbQuestion + platform::ui::vbYesNo, title)
                == platform::ui::vbYes;
    }
    const QString left = remaining();
    if (!left.isEmpty())
        platform::ui::MsgBox(notLeft + left, platform::ui::vbCritical, title);
    return left.isEmpty();
}

bool WaitForHeldPosts(const QString& title, int waitSeconds, bool cancellable, const QString& countdownBreak)
{
    bool busy = true;
    bool wait = true;
    while (wait) {
        bool stopped = false;
        {
            QuitProgress progress(title, cancellable);
            progress.SetText(QStringLiteral("Fermeture des consultations sur le réseau..."));
            const QDateTime deadline = QuitWaitNow().addSecs(waitSeconds);
            while (busy && QuitWaitBefore(deadline) && !progress.StopRequested()) {
                QuitWaitPause();
                progress.SetText(QStringLiteral("Fermeture des postes sur le réseau...") + countdownBreak + QuitWaitSecondsLeft(deadline)
                                 + QStringLiteral(" secondes ..."));
                busy = IsMainProgramInUse();
            }
            stopped = progress.StopRequested();
        }
        const QString seconds = QString::number(waitSeconds);
        wait = busy && !stopped
            && platform::ui::MsgBox(QStringLiteral("Les postes du réseau n'ont pas tous quitté le programme après ces ") + seconds
                                        + QStringLiteral(" secondes de patience.\rVoulez-vous attendre ") + seconds
                                        + QStringLiteral(" secondes supplémentaires ?"),
                                    platform::ui::vbQuestion + platform::ui::vbYesNo, title)
                == platform::ui::vbYes;
    }
    return !busy;
}

} // namespace kvb
