#include "shell/ui/consult/consultcommands.h"

#include "shell/consult/realstatements.h"
#include "shell/ui/mdimain.h"

namespace kvb::shell {

namespace {

constexpr int consultcommandsRealStatements = 17;

} // namespace

void RegisterConsultCommands(MenuCommands& commands, MDIMain& main)
{
    commands.Add(QStringLiteral("MenuConsulte"), consultcommandsRealStatements,
                 [&main](int) { ShowRealStatements(qintptr(main.effectiveWinId())); });
}

} // namespace kvb::shell
