#include "fees/ui/feemenucommands.h"

#include "core/users/accessrights.h"
#include "fees/print/participationsrecap.h"
#include "fees/ui/dvarjtx.h"
#include "fees/ui/ffactu.h"
#include "platform/ui/forms.h"

namespace kvb::fees {

namespace {

constexpr int feemenuFacturier = 9;
constexpr int feemenuVariablesTarif = 11;
constexpr int feemenuRecapParticipations = 33;

} // namespace

void RegisterMenuCommands(MenuCommands& commands)
{
    const QString menu = QStringLiteral("MenuTaxe");
    commands.Add(menu, feemenuFacturier, [](int) {
        if (!VerifDroitAcces(accessfn::ModulesRestreints))
            return;
        FFactu& window = platform::ui::DefaultForm<FFactu>();
        window.Show(platform::ui::ShowMode::Modeless);
        window.raise();
    });
    commands.Add(menu, feemenuVariablesTarif, [](int) {
        if (VerifDroitAcces(accessfn::ModulesRestreints))
            platform::ui::DefaultForm<DVarJTX>().Show(platform::ui::ShowMode::Modeless);
    });
    commands.Add(menu, feemenuRecapParticipations, [](int) { PrintRecapParticipations(); });
}

} // namespace kvb::fees
