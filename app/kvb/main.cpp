// The accounting program. The same binary runs the consultation posts under its second name.
#include "app/frame/programframe.h"
#include "shell/startup/poste.h"
#include "shell/ui/mdimain.h"
#include "shell/ui/startup/startupsequence.h"
#include "platform/ui/windows/guardedapplication.h"
#include "platform/ui/windows/qtdialogs.h"
#include "platform/ui/windows/toolkitfrench.h"
#include "platform/uiservices/unexpectederror.h"

#include <QApplication>
#include <QCommandLineParser>

int main(int argc, char** argv)
{
    platform::ui::GuardedApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("kvb"));
    kvb::RecordProgramPath(QString::fromLocal8Bit(argv[0]));
    platform::ui::InstallQtDialogs();
    kvb::InstallProgramWindows();

    // Qt's own dialogs (files, folders) speak French like the rest of the program.
    platform::ui::InstallToolkitFrench();

    // --data: a data folder of its own, made ready on the first run (demonstrations, tests).
    QCommandLineParser parser;
    const QCommandLineOption dataOption(QStringLiteral("data"), QStringLiteral("Dossier des données."),
                                        QStringLiteral("dossier"));
    parser.addOption(dataOption);
    parser.process(app);

    const std::unique_ptr<kvb::MDIMain> frame = kvb::MakeProgramFrame();
    kvb::MDIMain& main = *frame;
    try {
        if (!kvb::RunStartup(main, {.dataFolder = parser.value(dataOption)}))
            return 0;
    } catch (...) {
        // The start-up stopped half way: the main window stays, its year menu offers the others.
        platform::ui::ReportUnexpectedError(QStringLiteral("Démarrage"), std::current_exception());
        main.show();
    }
    return QApplication::exec();
}
