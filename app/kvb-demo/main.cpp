// kvb-demo [--lines N] [--seed S] [--clients C] [--date JJ/MM/AAAA] <fichier>: fills an office's
// year (made as a new year when the file is missing) with the demonstration office of the
// generator, through the program's own saving and posting routines.
#include "core/settings/amountsettings.h"
#include "demo/demofile.h"
#include "shell/startup/programservices.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QFileInfo>
#include <cstdio>
#include <exception>

namespace {

int kvbdemoFail(const QString& message)
{
    std::fprintf(stderr, "kvb-demo : %s\n", qPrintable(message));
    return 1;
}

} // namespace

int main(int argc, char** argv)
{
    // The reconciliations of the year are printed, with the program's fonts, before they are
    // archived: a screen is not needed for that.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("kvb-demo"));
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Remplit un exercice avec l'étude de démonstration."));
    parser.addHelpOption();
    const QCommandLineOption lines(QStringLiteral("lines"), QStringLiteral("Nombre de lignes d'écritures."),
                                   QStringLiteral("N"), QStringLiteral("1200"));
    const QCommandLineOption seed(QStringLiteral("seed"), QStringLiteral("Graine du tirage."), QStringLiteral("S"),
                                  QStringLiteral("1"));
    const QCommandLineOption clients(QStringLiteral("clients"), QStringLiteral("Nombre de comptes clients."),
                                     QStringLiteral("C"), QStringLiteral("40"));
    const QCommandLineOption date(QStringLiteral("date"), QStringLiteral("Dernier jour saisi (JJ/MM/AAAA)."),
                                  QStringLiteral("JJ/MM/AAAA"));
    parser.addOptions({lines, seed, clients, date});
    parser.addPositionalArgument(QStringLiteral("fichier"), QStringLiteral("La base de l'exercice."));
    parser.process(app);
    if (parser.positionalArguments().size() != 1)
        return kvbdemoFail(QStringLiteral("indiquez une seule base."));

    kvb::DemoOptions options;
    bool ok = true;
    options.lines = parser.value(lines).toInt(&ok);
    if (!ok || options.lines < 0)
        return kvbdemoFail(QStringLiteral("nombre de lignes incorrect."));
    options.seed = parser.value(seed).toULongLong(&ok);
    if (!ok)
        return kvbdemoFail(QStringLiteral("graine incorrecte."));
    options.clients = parser.value(clients).toInt(&ok);
    if (!ok || options.clients < 1)
        return kvbdemoFail(QStringLiteral("nombre de clients incorrect."));
    if (parser.isSet(date)) {
        options.until = QDate::fromString(parser.value(date), QStringLiteral("dd/MM/yyyy"));
        if (!options.until.isValid())
            return kvbdemoFail(QStringLiteral("date incorrecte."));
    }

    kvb::InstallProgramServices();
    kvb::SetAmountFormat(QStringLiteral("##,###,###,##0.00"));

    try {
        const kvb::DemoSummary summary =
            kvb::FillDemoFile(QFileInfo(parser.positionalArguments().first()).absoluteFilePath(), options);
        std::printf("%d comptes, %d lignes\n", summary.clients, summary.lines);
    } catch (const std::exception& error) {
        return kvbdemoFail(QString::fromLocal8Bit(error.what()));
    }
    return 0;
}
