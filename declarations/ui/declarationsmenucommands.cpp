#include "declarations/ui/declarationsmenucommands.h"

#include "declarations/ui/fhistoifu.h"
#include "declarations/ui/ifuofficeparams.h"
#include "entry/levies/ifuhistorylink.h"

namespace kvb::declarations {

namespace {

constexpr int declarationsmenuIfuHistory = 28; // of the prints menu
constexpr int declarationsmenuGeneralParams = 31; // of the accounting menu

const QString declarationsmenuIfuCaption = QStringLiteral("Prélèvements sur intérêts et Déclarations IFU...");

} // namespace

void RegisterMenuCommands(MenuCommands& commands, std::function<QMdiArea*()> area)
{
    const auto open = [area] { return OpenFHistoIFU(area ? area() : nullptr, declarationsmenuIfuCaption); };
    commands.Add(QStringLiteral("MenuEtat"), declarationsmenuIfuHistory, [open](int) { open(); });
    // The office's own zones of a declaration are corrected in the general parameters.
    InstallIfuOfficeParams([&commands] { commands.Run(QStringLiteral("MenuCompta"), declarationsmenuGeneralParams); });
    InstallIfuHistoryLink({.selectMonth =
                               [open](const QString& month) {
                                   FHistoIFU* window = open();
                                   if (window != nullptr)
                                       window->SelectMois(month);
                                   return window != nullptr;
                               },
                           .print2777 =
                               [open](const QString& month) {
                                   if (FHistoIFU* window = open())
                                       window->do2777(month);
                               }});
}

} // namespace kvb::declarations
