// The accounting program. The same binary runs the consultation posts under its second name.
#include "shell/ui/mdimain.h"
#include "accounts/ui/accountmenucommands.h"
#include "accounts/ui/labels/flibauto.h"
#include "archives/ui/archivemenucommands.h"
#include "closing/ui/closingmenucommands.h"
#include "entry/ui/entrymenucommands.h"
#include "letters/ui/lettermenucommands.h"
#include "reports/ui/reportentries.h"
#include "reports/ui/reportmenucommands.h"
#include "shell/startup/poste.h"
#include "shell/startup/programservices.h"
#include "shell/ui/startup/startupsequence.h"
#include "shell/ui/dialogs/dquestdiv.h"
#include "core/ui/corewindows.h"
#include "platform/ui/guardedapplication.h"
#include "platform/ui/qtdialogs.h"
#include "platform/uiservices/unexpectederror.h"
#include "print/ui/printwindows.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

int main(int argc, char** argv)
{
    platform::ui::GuardedApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("kvb"));
    kvb::RecordProgramPath(QString::fromLocal8Bit(argv[0]));
    platform::ui::InstallQtDialogs();
    kvb::InstallCoreWindows();
    kvb::InstallPrintWindows();
    kvb::InstallShellDialogs();
    kvb::InstallProgramServices();
    kvb::InstallLibAutoWindow();
    kvb::InstallReportWindows();

    // Qt's own dialogs (files, folders) speak French like the rest of the program.
    QTranslator qtFrench;
    if (qtFrench.load(QLocale(QLocale::French), QStringLiteral("qtbase"), QStringLiteral("_"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtFrench);

    // --data: a data folder of its own, made ready on the first run (demonstrations, tests).
    QCommandLineParser parser;
    const QCommandLineOption dataOption(QStringLiteral("data"), QStringLiteral("Dossier des données."),
                                        QStringLiteral("dossier"));
    parser.addOption(dataOption);
    parser.process(app);

    // The entry window lives in the main window's MDI area, which exists once the frame is made.
    kvb::MDIMain* frame = nullptr;
    const kvb::MenuCommandRegistrar entryCommands = [&frame](kvb::MenuCommands& commands) {
        kvb::entry::RegisterMenuCommands(commands, [&frame] { return frame != nullptr ? frame->Area() : nullptr; });
    };
    // The letters window borrows the main window's "Courriers" menu and its template submenus.
    const kvb::MenuCommandRegistrar letterCommands = [&frame](kvb::MenuCommands& commands) {
        kvb::letters::RegisterMenuCommands(
            commands, {.menu = [&frame](const QString& array) { return frame != nullptr ? frame->Menu(array) : nullptr; },
                       .menuWidget = [&frame](const QString& array) { return frame != nullptr ? frame->MenuWidget(array) : nullptr; },
                       .area = [&frame] { return frame != nullptr ? frame->Area() : nullptr; }});
    };
    kvb::MDIMain main(nullptr, {kvb::accounts::RegisterMenuCommands, entryCommands, kvb::archives::RegisterMenuCommands,
                                kvb::closing::RegisterMenuCommands, letterCommands, kvb::reports::RegisterMenuCommands});
    frame = &main;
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
