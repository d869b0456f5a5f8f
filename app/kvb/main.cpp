// The accounting program. The same binary runs the consultation posts under its second name.
#include "shell/mdimain.h"
#include "shell/poste.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("kvb"));
    kvb::RecordProgramPath(QString::fromLocal8Bit(argv[0]));

    // Qt's own dialogs (files, folders) speak French like the rest of the program.
    QTranslator qtFrench;
    if (qtFrench.load(QLocale(QLocale::French), QStringLiteral("qtbase"), QStringLiteral("_"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtFrench);

    kvb::MDIMain main;
    main.show();
    return QApplication::exec();
}
