// The tariff build, run on demand by whoever maintains the tariff files.
#include "schema/tariffbuild/tariffbuildcommand.h"

#include <QCoreApplication>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    return kvb::RunTariffBuildCommand(QCoreApplication::arguments().mid(1), out, err);
}
