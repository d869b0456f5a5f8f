#include "fees/ui/feemenucommands.h"

#include "core/users/accessrights.h"
#include "fees/ui/dvarjtx.h"
#include "platform/ui/forms.h"

namespace kvb::fees {

namespace {

constexpr int feemenuVariablesTarif = 11;

} // namespace

void RegisterMenuCommands(MenuCommands& commands)
{
    commands.Add(QStringLiteral("MenuTaxe"), feemenuVariablesTarif, [](int) {
        if (VerifDroitAcces(accessfn::ModulesRestreints))
            platform::ui::DefaultForm<DVarJTX>().Show(platform::ui::ShowMode::Modeless);
    });
}

} // namespace kvb::fees
