#include "fees/ui/feemenucommands.h"

#include "core/users/accessrights.h"
#include "fees/print/participationsrecap.h"
#include "fees/ui/ffactu.h"

namespace kvb::fees {

namespace {

constexpr int feemenuFacturier = 9;
constexpr int feemenuRecapParticipations = 33;

} // namespace

void RegisterMenuCommands(MenuCommands& commands, std::function<QMdiArea*()> area)
{
    const QString menu = QStringLiteral("MenuTaxe");
    commands.Add(menu, feemenuFacturier, [area = std::move(area)](int) {
        if (VerifDroitAcces(accessfn::ModulesRestreints))
            OpenFFactu(area());
    });
    commands.Add(menu, feemenuRecapParticipations, [](int) { PrintRecapParticipations(); });
}

} // namespace kvb::fees
